/*
 * Reads and writes files, takes text apart and formats values for JSON. Unreadable files and
 * malformed numbers are thrown as ContentError, for the caller to report with the place it knows.
 * Trim returns a view into its argument, which must outlive the result, while Split, Words and
 * ContentLines return copies.
 */
#include "bake/text.h"

#include <openssl/sha.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <numeric>

namespace zorvane::bake {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

// Levenshtein distance in a single row. Until a cell is overwritten it holds the value from the
// row above, and diagonal saves the one above and to the left. From "ab" to "b" the row goes 0 1,
// then 1 1, then 2 1, so the distance is 1.
size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (char letter : a) {
    size_t diagonal = row[0]++;
    for (size_t i = 1; i < row.size(); ++i) {
      const size_t replaced = diagonal + (letter != b[i - 1]);
      diagonal = row[i];
      row[i] = std::min({replaced, row[i] + 1, row[i - 1] + 1});
    }
  }
  return row.back();
}

template <class T>
T Parse(std::string_view text, const char* kind) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so 12px is caught by the second test.
  // Leading blanks, a leading plus and values out of range fail as well.
  if (error != std::errc{} || stop != end) throw ContentError("\"" + std::string(text) + "\" is not " + kind);
  return value;
}

}  // namespace

std::string ReadFile(const fs::path& path) {
  // Opened at the end, so that tellg gives the size.
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) throw ContentError("cannot read " + path.string());
  std::string bytes(file.tellg(), '\0');
  file.seekg(0).read(bytes.data(), std::ssize(bytes));
  return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  const fs::path partial = path.string() + ".partial";
  std::ofstream file(partial, std::ios::binary);
  file.write(bytes.data(), std::ssize(bytes));
  // Closing flushes what is still buffered, so a full disk shows in the test below. On failure the
  // rename is not reached and the old file stays as it was.
  file.close();
  if (!file) throw ContentError("cannot write " + path.string());
  fs::rename(partial, path);
}

std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().native().ends_with(extension)) files.push_back(entry.path());
  }
  // Directories are listed in no set order; sorting keeps the order of rows in BakeTables the same
  // from run to run.
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.native() < b.native(); });
  return files;
}

std::string FileStamp(const fs::path& path) {
  if (!fs::exists(path)) throw ContentError(path.string() + " is not installed");
  return std::to_string(fs::file_size(path)) + "@" +
         std::to_string(fs::last_write_time(path).time_since_epoch().count());
}

void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
  // The size may be at most 4, as shifting 32 bits by 32 is undefined. 0x1234 with size 2 appends
  // 34 12, and higher bytes are dropped.
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

std::string Sha256(std::string_view bytes) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
  std::string hex;
  for (unsigned char byte : digest) {
    hex += "0123456789abcdef"[byte >> 4];
    hex += "0123456789abcdef"[byte & 15];
  }
  return hex;
}

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Empty parts are kept: "a,,b" gives three, and an empty text gives one. The separator must not be
// empty, or the loop would not end.
std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  for (size_t at = text.find(separator); at != text.npos; at = text.find(separator)) {
    parts.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  parts.emplace_back(text);
  return parts;
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
    words.emplace_back(text.substr(0, text.find_first_of(kBlanks)));
  }
  return words;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // Goes on behind the inserted text, so four quotes become two rather than one. As in Split, the
  // text to find must not be empty.
  for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

double ParseNumber(std::string_view text) { return Parse<double>(text, "a number"); }

long long ParseInteger(std::string_view text) { return Parse<long long>(text, "a whole number"); }

std::string NumberText(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.4f", value);
  std::string text = buffer;
  // The point keeps the zeros of a whole number from being cut: 100.0000 becomes "100." and then
  // 100.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string JsonString(std::string_view text) {
  std::string json = "\"";
  // Unsigned, so that the bytes of UTF-8 letters do not count as control characters and pass
  // through unchanged.
  for (unsigned char letter : text) {
    if (letter < ' ') {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", letter);
      json += escape;
      continue;
    }
    if (letter == '"' || letter == '\\') json += '\\';
    json += letter;
  }
  return json + '"';
}

std::string JsonArray(const std::vector<std::string>& values) {
  std::string json = "[";
  for (const std::string& value : values) json += (json.size() > 1 ? ",\n" : "\n") + value;
  return json + (values.empty() ? "]\n" : "\n]\n");
}

std::vector<Line> ContentLines(std::string_view text) {
  std::vector<Line> lines;
  int number = 0;
  for (std::string& line : Split(text, "\n")) {
    ++number;
    if (line.ends_with('\r')) line.pop_back();
    // The text is stored untrimmed, since ReadVoices counts its tabs, even one at the end.
    if (!Trim(line).empty() && !Trim(line).starts_with('#')) lines.push_back({number, std::move(line)});
  }
  return lines;
}

std::string Suggestions(std::string_view name, const std::vector<std::string>& known) {
  constexpr size_t kMostSuggestions = 6;
  constexpr size_t kShortestTellingWord = 3;
  // Without a slash, npos + 1 wraps to 0 and the whole name is used.
  const std::vector<std::string> words = Split(name.substr(name.rfind('/') + 1), "-");
  std::vector<std::pair<int, std::string>> ranked;
  for (const std::string& candidate : known) {
    int sharedLetters = 0;
    for (const std::string& word : words) {
      if (word.size() >= kShortestTellingWord && candidate.find(word) != candidate.npos) sharedLetters += word.size();
    }
    const int distance = EditDistance(name, candidate);
    // The lowest rank comes first. For red-potion, potion has distance 4 and 6 shared letters, so
    // rank -8, ahead of red-lotion with distance 1 and 3 letters, rank -5. The distance test also
    // lets in slips that share no word, such as sowrd for sword.
    if (sharedLetters > 0 || distance <= 3) ranked.emplace_back(distance - 2 * sharedLetters, candidate);
  }
  std::sort(ranked.begin(), ranked.end());
  ranked.resize(std::min(ranked.size(), kMostSuggestions));
  std::string list;
  for (const auto& [rank, candidate] : ranked) list += (list.empty() ? "" : ", ") + candidate;
  return list.empty() ? "" : " (did you mean " + list + "?)";
}

}  // namespace zorvane::bake
