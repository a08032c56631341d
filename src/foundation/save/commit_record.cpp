/*
 * Writes a commit record as text and reads it back strictly: one line that does not fit rejects
 * the whole text, so a caller never gets part of a commit.
 */
#include "foundation/save/commit_record.h"

#include <algorithm>

#include "platform/format.h"

namespace zorvane {

bool IsHexDigest(std::string_view text) {
  constexpr size_t kLength = 64;
  return text.size() == kLength && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string CommitRecord::Text() const {
  std::string text(kHeader);
  for (const File& file : files) text += Format("{0} {1}\n", file.name, file.digest);
  return text;
}

std::optional<CommitRecord> CommitRecord::Parse(std::string_view text, const std::vector<std::string>& names) {
  if (text.size() > kLongest || !text.starts_with(kHeader)) return {};
  text.remove_prefix(kHeader.size());
  CommitRecord record;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const size_t space = text.find(' ');
    // A missing space gives npos, which is greater than any end, so this one test covers both a
    // line without a space and a space that lies only in a later line.
    if (end == std::string_view::npos || space > end) return {};
    File file{std::string(text.substr(0, space)), std::string(text.substr(space + 1, end - space - 1))};
    text.remove_prefix(end + 1);
    const bool isOurs = std::find(names.begin(), names.end(), file.name) != names.end();
    const auto same = [&](const File& other) { return other.name == file.name; };
    if (!isOurs || !IsHexDigest(file.digest) || std::any_of(record.files.begin(), record.files.end(), same)) return {};
    record.files.push_back(std::move(file));
  }
  // A header alone names no file and is refused too.
  if (record.files.empty()) return {};
  return record;
}

}  // namespace zorvane
