/*
 * Turns calendar parts and text into a single count of ticks since 0001-01-01, and back again.
 * Spans made from fractional units go through SpanOf, and sums go through DateTime::FromTicks;
 * both hold their results within the calendar instead of overflowing. Parse walks over the text
 * with a Scanner, and a failure at any step gives an empty result. ToString splits its pattern
 * into runs of one character and lets PatternRun write each run.
 */
#include "platform/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace zorvane {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr int64_t kUnixEpochSeconds = kDaysBeforeUnixEpoch * 86'400;
// The years 1 to 9999 have 3,652,059 days; one tick less is the last moment of 9999-12-31.
constexpr int64_t kLastTick = 3'652'059 * TimeSpan::kTicksPerDay - 1;

// No span is longer than the calendar, so adding one to a date cannot overflow.
TimeSpan SpanOf(double amount, int64_t ticksPerUnit) {
  if (std::isnan(amount)) return {};
  constexpr auto kLimit = static_cast<double>(kLastTick);
  const double bounded = std::clamp(amount, -kLimit / ticksPerUnit, kLimit / ticksPerUnit);
  // Whole units are multiplied as integers and only the fraction as a double, because a large
  // product would lose single ticks. For 1.5 seconds that is 10,000,000 + 5,000,000 ticks.
  const auto whole = static_cast<int64_t>(bounded);
  return TimeSpan::FromTicks(whole * ticksPerUnit + std::llround((bounded - whole) * ticksPerUnit));
}

chrono::year_month_day CalendarDate(int64_t ticks) {
  return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch));
}

class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest(text) {}

  bool AtEnd() const { return rest.empty(); }

  bool SkipOneOf(std::string_view characters) {
    if (rest.empty() || characters.find(rest.front()) == std::string_view::npos) return false;
    rest.remove_prefix(1);
    return true;
  }

  void SkipAll(std::string_view characters) {
    rest.remove_prefix(std::min(rest.find_first_not_of(characters), rest.size()));
  }

  bool ReadNumber(int& number, int lowest, int highest) {
    const size_t length = std::min(rest.find_first_not_of("0123456789"), rest.size());
    // Four digits at most keep the sum below from overflowing, and a longer run is refused as a
    // whole. Fewer digits will do, so "2024-1-5" can be read.
    if (length == 0 || length > 4) return false;
    number = 0;
    for (char digit : rest.substr(0, length)) number = number * 10 + (digit - '0');
    rest.remove_prefix(length);
    return number >= lowest && number <= highest;
  }

 private:
  std::string_view rest;
};

std::optional<TimeSpan> ReadClock(Scanner& scanner) {
  int hour = 0, minute = 0, second = 0;
  if (!scanner.ReadNumber(hour, 0, 23) || !scanner.SkipOneOf(":") || !scanner.ReadNumber(minute, 0, 59)) return {};
  // Seconds may be missing, but a second colon demands them. A fraction is skipped and lost:
  // "12:30:05.75" gives 12:30:05.
  if (scanner.SkipOneOf(":") && !scanner.ReadNumber(second, 0, 59)) return {};
  if (scanner.SkipOneOf(".")) scanner.SkipAll("0123456789");
  return TimeSpan(hour, minute, second);
}

std::optional<TimeSpan> ReadZoneOffset(Scanner& scanner) {
  if (scanner.SkipOneOf("+")) return ReadClock(scanner);
  if (scanner.SkipOneOf("-")) {
    const std::optional<TimeSpan> offset = ReadClock(scanner);
    // The sign applies to the whole offset, so "-05:30" is minus five and a half hours.
    return offset ? std::optional(-*offset) : std::nullopt;
  }
  scanner.SkipOneOf("Z");
  return TimeSpan();
}

std::string Padded(int number, size_t width) {
  const std::string digits = std::to_string(number);
  // Pads but doesn't cut: 7 in width 2 gives "07", and 2024 in width 2 stays "2024". That is why
  // PatternRun takes the year modulo 100 for short runs.
  return std::string(width - std::min(width, digits.size()), '0') + digits;
}

std::string PatternRun(DateTime time, char letter, size_t length) {
  switch (letter) {
    case 'y':
      return Padded(length <= 2 ? time.Year() % 100 : time.Year(), length);
    case 'M':
      return Padded(time.Month(), length);
    case 'd':
      return Padded(time.Day(), length);
    case 'H':
      return Padded(time.Hour(), length);
    case 'h':
      // Maps 0 to 12, 12 to 12 and 13 to 1.
      return Padded((time.Hour() + 11) % 12 + 1, length);
    case 'm':
      return Padded(time.Minute(), length);
    case 's':
      return Padded(time.Second(), length);
    case 'f':
      // Padded to all seven digits before the cut, so the leading zeros count: 500,000 ticks are
      // "0500000", and "fff" shows "050".
      return Padded(static_cast<int>(time.Ticks() % TimeSpan::kTicksPerSecond), 7).substr(0, length);
    case 't':
      return std::string(time.Hour() < 12 ? "AM" : "PM").substr(0, length);
    default:
      return std::string(length, letter);
  }
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return SpanOf(milliseconds, kTicksPerMillisecond); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return SpanOf(seconds, kTicksPerSecond); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return SpanOf(minutes, kTicksPerMinute); }
TimeSpan TimeSpan::FromHours(double hours) { return SpanOf(hours, kTicksPerHour); }
TimeSpan TimeSpan::FromDays(double days) { return SpanOf(days, kTicksPerDay); }

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  year = std::clamp(year, 1, kLastYear);
  month = std::clamp(month, 1, 12);
  // Year and month must be in range by now, because the length of the month depends on them.
  // 2023-02-30 becomes 2023-02-28.
  day = std::clamp(day, 1, DaysInMonth(year, month));
  const chrono::sys_days date = chrono::year(year) / month / day;
  const TimeSpan clock(std::clamp(hour, 0, 23), std::clamp(minute, 0, 59), std::clamp(second, 0, 59));
  ticks = (date.time_since_epoch().count() + kDaysBeforeUnixEpoch) * TimeSpan::kTicksPerDay + clock.Ticks();
}

DateTime DateTime::MaxValue() { return FromTicks(kLastTick); }

DateTime DateTime::FromTicks(int64_t ticks) {
  DateTime time;
  time.ticks = std::clamp<int64_t>(ticks, 0, kLastTick);
  return time;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  // Added as a double, so that extreme inputs are held at the ends of the calendar instead of
  // overflowing an integer.
  return DateTime().AddSeconds(static_cast<double>(seconds) + kUnixEpochSeconds);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  constexpr std::string_view kDateSeparators = "-/.";
  Scanner scanner(text);
  scanner.SkipAll(kBlanks);
  int year = 0, month = 0, day = 0;
  // The order matters: the limit for the day uses the year and month that the earlier operands
  // have just read.
  const bool hasDate = scanner.ReadNumber(year, 1, kLastYear) && scanner.SkipOneOf(kDateSeparators) &&
                       scanner.ReadNumber(month, 1, 12) && scanner.SkipOneOf(kDateSeparators) &&
                       scanner.ReadNumber(day, 1, DaysInMonth(year, month));
  if (!hasDate) return {};
  scanner.SkipAll(kBlanks);
  if (scanner.AtEnd()) return DateTime(year, month, day);

  scanner.SkipOneOf("T");
  const std::optional<TimeSpan> clock = ReadClock(scanner);
  const std::optional<TimeSpan> offset = ReadZoneOffset(scanner);
  scanner.SkipAll(kBlanks);
  if (!clock || !offset || !scanner.AtEnd()) return {};
  // Local time minus its offset is universal time, and the date may change with it: 2024-01-01
  // 05:00+09:00 gives 2023-12-31 20:00.
  return DateTime(year, month, day) + (*clock - *offset);
}

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[std::clamp(month, 1, 12) - 1];
}

// Dividing before subtracting rounds down on both sides of 1970: half a second before the epoch
// gives -1.
int64_t DateTime::UnixSeconds() const { return ticks / TimeSpan::kTicksPerSecond - kUnixEpochSeconds; }
int DateTime::Year() const { return static_cast<int>(CalendarDate(ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks).day())); }
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

DayOfWeek DateTime::DayOfWeek() const {
  // The calendar starts on a Monday.
  return static_cast<zorvane::DayOfWeek>((ticks / TimeSpan::kTicksPerDay + 1) % 7);
}

DateTime DateTime::AddMonths(int months) const {
  // Counts months from a year 0, so 12 is January of year 1. For 2024-01-31 plus one month the
  // index is 24289, which gives year 2024 and month 2; the constructor then lowers the day to 29.
  const int64_t index = int64_t{Year()} * 12 + Month() - 1 + months;
  if (index < 12) return MinValue();
  if (index / 12 > kLastYear) return MaxValue();
  // The time of day is added separately, since the constructor would lose the part below a second.
  return DateTime(static_cast<int>(index / 12), static_cast<int>(index % 12) + 1, Day()) + TimeOfDay();
}

// The clamp keeps the product within an int, and that many years lead past the end of the calendar
// anyway.
DateTime DateTime::AddYears(int years) const { return AddMonths(std::clamp(years, -kLastYear, kLastYear) * 12); }

std::string DateTime::ToString(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    // A backslash at the very end has nothing to escape and is copied like other characters.
    if (pattern.front() == '\\' && pattern.size() > 1) {
      text += pattern[1];
      pattern.remove_prefix(2);
      continue;
    }
    const size_t length = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
    text += PatternRun(*this, pattern.front(), length);
    pattern.remove_prefix(length);
  }
  return text;
}

}  // namespace zorvane
