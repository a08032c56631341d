#include "platform/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "platform/log.h"

namespace zorvane {
namespace {

using Kind = FormatArgument::Kind;
constexpr size_t kNotFound = std::string_view::npos;
constexpr int kLargestCount = 99;

// Numbers are rounded as decimal digits, so 2.675 rounds as it reads and not as its binary value would.
struct Decimal {
  bool negative = false;
  std::string whole;
  std::string fraction;
};

struct NumberStyle {
  size_t wholeDigits = 1;
  size_t leastDecimals = 0;
  size_t mostDecimals = 0;
  bool grouped = false;
  std::string_view prefix;
  std::string_view suffix;
};

std::optional<int> ParseCount(std::string_view text) {
  int count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  if (error != std::errc() || end != text.data() + text.size()) return {};
  if (count < -kLargestCount || count > kLargestCount) return {};
  return count;
}

std::string ShortestText(const FormatArgument& number) {
  if (number.kind == Kind::Integer) return std::to_string(number.integer);
  if (std::isnan(number.real)) return "NaN";
  if (std::isinf(number.real)) return number.real < 0 ? "-Infinity" : "Infinity";
  if (number.real == 0) return "0";
  char buffer[400];  // Holds the longest double written without an exponent.
  const auto write = [&](auto value) {
    return std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed);
  };
  return {buffer, number.kind == Kind::Float ? write(static_cast<float>(number.real)).ptr : write(number.real).ptr};
}

Decimal SplitDecimal(std::string_view text) {
  Decimal decimal{.negative = text.front() == '-'};
  if (decimal.negative) text.remove_prefix(1);
  const size_t point = text.find('.');
  decimal.whole = text.substr(0, point);
  if (point != kNotFound) decimal.fraction = text.substr(point + 1);
  return decimal;
}

// Adds one to the last digit and tells whether a carry is left over.
bool Increment(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (*digit != '9') {
      ++*digit;
      return false;
    }
    *digit = '0';
  }
  return true;
}

// Leaves no leading or trailing zeros, so zero has no digits at all.
void Round(Decimal& decimal, size_t decimals) {
  if (decimal.fraction.size() > decimals) {
    const bool up = decimal.fraction[decimals] >= '5';
    decimal.fraction.resize(decimals);
    if (up && Increment(decimal.fraction) && Increment(decimal.whole)) decimal.whole.insert(0, 1, '1');
  }
  decimal.whole.erase(0, decimal.whole.find_first_not_of('0'));
  decimal.fraction.erase(decimal.fraction.find_last_not_of('0') + 1);
  if (decimal.whole.empty() && decimal.fraction.empty()) decimal.negative = false;
}

std::optional<NumberStyle> LetterStyle(std::string_view pattern) {
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(pattern.front())));
  const std::optional<int> given = pattern.size() > 1 ? ParseCount(pattern.substr(1)) : (letter == 'D' ? 1 : 2);
  if (!given || *given < 0) return {};
  const size_t count = *given;
  if (letter == 'D') return NumberStyle{.wholeDigits = std::max<size_t>(count, 1)};
  if (letter != 'N' && letter != 'F') return {};
  return NumberStyle{.leastDecimals = count, .mostDecimals = count, .grouped = letter == 'N'};
}

std::optional<NumberStyle> PictureStyle(std::string_view pattern) {
  const size_t first = pattern.find_first_of("0#.");
  if (first == kNotFound) return {};
  const size_t end = std::min(pattern.find_first_not_of("0#.,", first), pattern.size());
  const std::string_view picture = pattern.substr(first, end - first);
  const std::string_view whole = picture.substr(0, picture.find('.'));
  const std::string_view fraction = picture.substr(std::min(whole.size() + 1, picture.size()));
  return NumberStyle{.wholeDigits = static_cast<size_t>(std::count(whole.begin(), whole.end(), '0')),
                     .leastDecimals = fraction.rfind('0') + 1,
                     .mostDecimals = fraction.size(),
                     .grouped = whole.find(',') != kNotFound,
                     .prefix = pattern.substr(0, first),
                     .suffix = pattern.substr(end)};
}

std::string Styled(Decimal decimal, const NumberStyle& style) {
  Round(decimal, style.mostDecimals);
  if (decimal.whole.size() < style.wholeDigits) decimal.whole.insert(0, style.wholeDigits - decimal.whole.size(), '0');
  if (decimal.fraction.size() < style.leastDecimals) decimal.fraction.resize(style.leastDecimals, '0');
  if (style.grouped) {
    for (size_t end = decimal.whole.size(); end > 3; end -= 3) decimal.whole.insert(end - 3, 1, ',');
  }
  std::string text = decimal.negative ? "-" : "";
  text.append(style.prefix).append(decimal.whole);
  if (!decimal.fraction.empty()) text.append(".").append(decimal.fraction);
  return text.append(style.suffix);
}

std::optional<std::string> ValueText(const FormatArgument& value, std::string_view pattern) {
  if (value.kind == Kind::Text) return std::string(value.text);
  if (value.kind == Kind::Date) {
    return DateTime::FromTicks(value.integer).ToString(pattern.empty() ? DateTime::kStandardPattern : pattern);
  }
  const std::string plain = ShortestText(value);
  if (pattern.empty() || !std::isfinite(value.real)) return plain;
  std::optional<NumberStyle> style = LetterStyle(pattern);
  if (!style) style = PictureStyle(pattern);
  if (!style) return {};
  return Styled(SplitDecimal(plain), *style);
}

// `placeholder` is what stands between the braces.
std::optional<std::string> Fill(std::string_view placeholder, std::initializer_list<FormatArgument> arguments) {
  const size_t colon = placeholder.find(':');
  const std::string_view head = placeholder.substr(0, colon);
  const size_t comma = head.find(',');
  const std::optional<int> index = ParseCount(head.substr(0, comma));
  const std::optional<int> width = comma == kNotFound ? 0 : ParseCount(head.substr(comma + 1));
  if (!index || !width || *index < 0 || *index >= std::ssize(arguments)) return {};

  std::optional<std::string> text =
      ValueText(arguments.begin()[*index], colon == kNotFound ? "" : placeholder.substr(colon + 1));
  if (text && std::ssize(*text) < std::abs(*width)) {
    text->insert(*width > 0 ? 0 : text->size(), std::abs(*width) - text->size(), ' ');
  }
  return text;
}

std::optional<std::string> FillAll(std::string_view text, std::initializer_list<FormatArgument> arguments) {
  std::string result;
  for (size_t brace; (brace = text.find_first_of("{}")) != kNotFound;) {
    result += text.substr(0, brace);
    text.remove_prefix(brace);
    if (text.starts_with("{{") || text.starts_with("}}")) {
      result += text.front();
      text.remove_prefix(2);
      continue;
    }
    const size_t close = text.find('}');
    if (close == 0 || close == kNotFound) return {};
    const std::optional<std::string> filled = Fill(text.substr(1, close - 1), arguments);
    if (!filled) return {};
    result += *filled;
    text.remove_prefix(close + 1);
  }
  return result += text;
}

}  // namespace

std::string FormatList(std::string_view text, std::initializer_list<FormatArgument> arguments) {
  if (std::optional<std::string> result = FillAll(text, arguments)) return std::move(*result);
  LogError("Bad format text: {0}", text);
  return std::string(text);
}

}  // namespace zorvane
