// Small text and file helpers that every step of the bake uses.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane::bake {

namespace fs = std::filesystem;

// A fault in the content. Whoever knows the file and row catches it and reports it (`Baker::Attempt`).
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string ReadFile(const fs::path& path);

// Replaces the file rather than writing into it, so a hard link into the cache is never written through.
void WriteFile(const fs::path& path, std::string_view bytes);

// The files below `folder` with that extension (any, when empty), sorted. A missing folder has none.
std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension = {});

// Size and modification time: enough to tell whether a large installed file has changed.
std::string FileStamp(const fs::path& path);

void AppendLittleEndian(std::string& bytes, uint32_t value, int size);

// In lower-case hex.
std::string Sha256(std::string_view bytes);

std::string_view Trim(std::string_view text);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> Words(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// Both throw unless the whole text is a number.
double ParseNumber(std::string_view text);
long long ParseInteger(std::string_view text);

// At most four decimals, without trailing zeros.
std::string NumberText(double value);

// A quoted JSON string, and an array of JSON values with one to a line.
std::string JsonString(std::string_view text);
std::string JsonArray(const std::vector<std::string>& values);

struct Line {
  int number = 0;
  std::string text;
};

// The lines that are neither blank nor `#` comments.
std::vector<Line> ContentLines(std::string_view text);

// " (did you mean a, b, c?)" with the known names closest to `name`, or nothing when none is close.
std::string Suggestions(std::string_view name, const std::vector<std::string>& known);

}  // namespace zorvane::bake
