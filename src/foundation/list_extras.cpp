/*
 * Turns the text cells of tables into numbers: StringToIntList splits at commas and keeps the
 * parts that ParseInt accepts.
 */
#include "foundation/list_extras.h"

#include <charconv>

namespace zorvane::ListExtras {

std::optional<int> ParseInt(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
  // std::from_chars takes a minus but no plus, so a plus is dropped here; "+-5" keeps its own and
  // fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  int value = 0;
  const char* end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data(), end, value);
  // Refuses numbers beyond the int range and text with a rest, such as "12a".
  if (parsed.ec != std::errc{} || parsed.ptr != end) return {};
  return value;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    parts.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  // The rest after the last separator: "1,,2" gives "1", "" and "2".
  parts.push_back(text);
  return parts;
}

std::vector<int> StringToIntList(std::string_view text) {
  std::vector<int> numbers;
  for (std::string_view part : Split(text, ',')) {
    if (const std::optional<int> number = ParseInt(part)) numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace zorvane::ListExtras
