// Fills a composite format text, the kind the string table holds: Format("{0:00}:{1:00}", minutes, seconds).
//
// A placeholder is {index}, {index:pattern} or {index,width:pattern}; "{{" and "}}" are plain braces. Number patterns
// are pictures ("00", "#,##0", "0.#") or a letter with a count ("N0", "F2", "D2"), and halves round away from zero.
// Date patterns are those of DateTime::ToString. A bad text is logged and comes back unfilled.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/date_time.h"

namespace zorvane {

// One argument of Format. It borrows text, so it lives no longer than the call.
struct FormatArgument {
  enum class Kind { Integer, Float, Double, Text, Date };

  template <class T>
  requires std::is_integral_v<T> || std::is_enum_v<T> FormatArgument(T value)
      : kind(Kind::Integer), integer(static_cast<int64_t>(value)) {}
  FormatArgument(bool value) : FormatArgument(value ? "True" : "False") {}
  FormatArgument(float value) : kind(Kind::Float), real(value) {}
  FormatArgument(double value) : kind(Kind::Double), real(value) {}
  FormatArgument(const char* value) : kind(Kind::Text), text(value ? value : "") {}
  FormatArgument(std::string_view value) : kind(Kind::Text), text(value) {}
  FormatArgument(const std::string& value) : kind(Kind::Text), text(value) {}
  FormatArgument(DateTime value) : kind(Kind::Date), integer(value.Ticks()) {}

  Kind kind;
  int64_t integer = 0;
  double real = 0;
  std::string_view text;
};

std::string FormatList(std::string_view text, std::initializer_list<FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view text, const Args&... args) {
  return FormatList(text, {FormatArgument(args)...});
}

}  // namespace zorvane
