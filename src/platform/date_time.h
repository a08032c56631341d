// Calendar dates and spans of time, exact to a tick of 100 ns. A DateTime carries no time zone: whoever holds one knows
// whether it is universal time, game time or local time. The current time comes from the Device.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorvane {

class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr TimeSpan(int hours, int minutes, int seconds)
      : ticks(hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}

  static constexpr TimeSpan FromTicks(int64_t ticks) {
    TimeSpan span;
    span.ticks = ticks;
    return span;
  }
  static TimeSpan FromMilliseconds(double milliseconds);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromDays(double days);

  constexpr int64_t Ticks() const { return ticks; }

  // The parts, as in "2 days, 3 hours, 4 minutes". All are negative in a negative span.
  int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
  int Milliseconds() const { return static_cast<int>(ticks / kTicksPerMillisecond % 1000); }

  // The whole span in one unit, with its fraction.
  double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
  double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }

  constexpr TimeSpan operator+(TimeSpan other) const { return FromTicks(ticks + other.ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return FromTicks(ticks - other.ticks); }
  constexpr TimeSpan operator-() const { return FromTicks(-ticks); }
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  auto operator<=>(const TimeSpan&) const = default;

 private:
  int64_t ticks = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A moment from 0001-01-01 (the default) to 9999-12-31. Parts and results that lie outside their range stop at its end.
class DateTime {
 public:
  static constexpr std::string_view kStandardPattern = "yyyy-MM-dd HH:mm:ss";

  constexpr DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static DateTime MinValue() { return {}; }
  static DateTime MaxValue();
  static DateTime FromTicks(int64_t ticks);
  static DateTime FromUnixSeconds(int64_t seconds);
  // Reads "yyyy-MM-dd", optionally followed by " HH:mm" or " HH:mm:ss". '/' or '.' may part the date and 'T' may lead
  // the time. A closing "Z" or "+09:00" gives the result in universal time. Impossible dates are refused.
  static std::optional<DateTime> Parse(std::string_view text);
  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  int64_t Ticks() const { return ticks; }
  int64_t UnixSeconds() const;
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int Millisecond() const { return TimeOfDay().Milliseconds(); }
  int DayOfYear() const;
  zorvane::DayOfWeek DayOfWeek() const;
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::kTicksPerDay); }

  [[nodiscard]] DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  [[nodiscard]] DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  [[nodiscard]] DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  [[nodiscard]] DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  // A day that the new month lacks becomes its last day.
  [[nodiscard]] DateTime AddMonths(int months) const;
  [[nodiscard]] DateTime AddYears(int years) const;

  // Runs of y, M, d, H, h, m, s and f stand for the parts, padded to the run's length, and "tt" for AM or PM.
  // Everything else, and whatever follows a backslash, is copied.
  std::string ToString(std::string_view pattern = kStandardPattern) const;

  DateTime operator+(TimeSpan span) const { return FromTicks(ticks + span.Ticks()); }
  DateTime operator-(TimeSpan span) const { return FromTicks(ticks - span.Ticks()); }
  TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
  auto operator<=>(const DateTime&) const = default;

 private:
  int64_t ticks = 0;
};

}  // namespace zorvane
