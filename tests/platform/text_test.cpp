// Format texts, dates and JSON.
#include <gtest/gtest.h>

#include <limits>

#include "platform/date_time.h"
#include "platform/format.h"
#include "platform/json.h"
#include "platform/log.h"

namespace zorvane {
namespace {

TEST(Format, WritesNumbersAsTheirPatternsAsk) {
  // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3, while -0.4 gives 0 without a
  // sign. 2.675 becomes 2.68 although the nearest double lies just below it, so rounding follows
  // the decimal text. D3 counts digits without the sign: -7 gives -007. The smallest int64_t has
  // no positive counterpart, so it cannot be negated before grouping.
  const std::pair<std::string, const char*> cases[] = {
      {Format("{0:00}:{1:00}", 5, 123), "05:123"},
      {Format("{0:#,##0} {1:#,##0} {2:#,##0}", 0, 999, -1234567), "0 999 -1,234,567"},
      {Format("{0:#,##0}", std::numeric_limits<int64_t>::min()), "-9,223,372,036,854,775,808"},
      {Format("{0:0} {1:0} {2:0} {3:0}", 0.5, 2.5, -2.5, -0.4), "1 3 -3 0"},
      {Format("{0:0.#} {1:0.#} {2:0.#}", 1.f, 1.f + 0.1f + 0.1f, 9.96), "1 1.2 10"},
      {Format("{0:0.0} MB {1:F2}", 1.f, 2.675), "1.0 MB 2.68"},
      {Format("{0:N0} {1:D3}", 999999.5, -7), "1,000,000 -007"},
      {Format("{0} {1} {2} {3}", 0.1f, 100000.0, true, DayOfWeek::Monday), "0.1 100000 True 1"},
      {Format("{{{1}}} {0,3}|{0,-3}|", "a", std::string("b")), "{b}   a|a  |"},
      {Format("{0:yyyy-MM-dd_HH-mm-ss}", DateTime(2026, 3, 2, 4, 5, 6)), "2026-03-02_04-05-06"},
      {Format("{0:yyyy년 M월 d일 h:mm tt}", DateTime(2026, 3, 2, 0, 5, 6)), "2026년 3월 2일 12:05 AM"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(Format, LogsABadTextAndGivesItBack) {
  std::vector<std::string> lines;
  SetLogSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  // There is one argument, so {1} is out of range; the others are malformed, or ask for an unknown
  // format or an excessive width. Each comes back as it was, with exactly one line logged.
  for (const char* text : {"{1}", "{0", "a}b", "{}", "{x}", "{-1}", "{0:Q}", "{0,999999}"}) {
    lines.clear();
    EXPECT_EQ(Format(text, 1), text);
    EXPECT_EQ(lines.size(), 1u) << text;
  }
  // A plain message is not a format text, so its braces pass through without a complaint.
  LogInfo("{\"json\": 1}");
  EXPECT_EQ(lines.back(), "{\"json\": 1}");
  // The sink refers to the local list, so it must go before the list does.
  SetLogSink({});
}

TEST(DateTime, KnowsTheCalendar) {
  const DateTime leapDay(2024, 2, 29, 23, 59, 59);
  EXPECT_EQ(leapDay.DayOfWeek(), DayOfWeek::Thursday);
  EXPECT_EQ(leapDay.DayOfYear(), 60);
  EXPECT_EQ(leapDay.UnixSeconds(), 1709251199);
  EXPECT_EQ(DateTime::FromUnixSeconds(1709251199), leapDay);
  EXPECT_EQ(leapDay.AddSeconds(1), DateTime(2024, 3, 1));
  // A day the target month lacks becomes its last day: 29 February 2024 plus a year is 28 February
  // 2025. Going back 14 months keeps the 29th, since December has one.
  EXPECT_EQ(leapDay.AddYears(1).ToString(), "2025-02-28 23:59:59");
  EXPECT_EQ(leapDay.AddMonths(-14).Date(), DateTime(2022, 12, 29));
  EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);

  // The span is minus 36 hours and 30 minutes, and each part carries the sign: -1 day, -12 hours,
  // -30 minutes.
  const TimeSpan back = DateTime(2024, 2, 28, 11, 29, 59) - leapDay;
  EXPECT_EQ(std::tuple(back.Days(), back.Hours(), back.Minutes()), std::tuple(-1, -12, -30));
  EXPECT_EQ(back.TotalHours(), -36.5);

  // Results outside the calendar stop at its first or last second and do not wrap or throw.
  EXPECT_EQ(leapDay.AddDays(1e300).ToString(), "9999-12-31 23:59:59");
  EXPECT_EQ(leapDay.AddYears(-5000).ToString(), "0001-01-01 00:00:00");
}

TEST(DateTime, ParsesOnlyRealDates) {
  // All of these mean noon in universal time: 21:00 at +09:00 and 08:30 at -03:30 are both 12:00.
  // Text without an offset is taken as universal time already.
  for (const char* text : {"2025-03-01 12:00:00", "2025-03-01T12:00:00Z", "2025-03-01T21:00:00+09:00",
                           "2025-03-01T08:30:00-03:30", " 2025/3/1 12:00 "}) {
    EXPECT_EQ(DateTime::Parse(text), DateTime(2025, 3, 1, 12)) << text;
  }
  for (const char* text : {"", "2025-02-29", "2025-13-01", "0000-01-01", "2025-03-01 24:00:00", "2025-03-01 12",
                           "2025-03-01 12:00:00 x", "99999999999-01-01"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST(Json, KeepsOrderTextAndNumbers) {
  // The large integer is one beyond what a double can hold exactly, so it survives only if
  // integers are kept as integers. 3.0 must also keep its point.
  const std::string text = R"({"z":[1,-9007199254740993,2.5,3.0,true,null],"a":{"한":"줄\n\"바꿈\""},"e":{}})";
  EXPECT_EQ(Json::Parse(text)->Dump(), text);
  EXPECT_EQ(Json::Parse(Json::Parse(text)->Dump(2)), Json::Parse(text));
  EXPECT_EQ(Json::Object({{"a", Json::Array({0.1f})}}).Dump(2), "{\n  \"a\": [\n    0.1\n  ]\n}");
  // JSON can hold neither a stray byte that is not UTF-8 nor NaN, yet the written text must still
  // be parseable.
  EXPECT_TRUE(Json::Parse(Json::Array({"\xff", std::nan("")}).Dump()));
  // Equality ignores the order of keys and whether a number is written 2 or 2.0, but a number is
  // not equal to its text.
  EXPECT_EQ(Json::Parse(R"({"a":1,"b":2})"), Json::Parse(R"({"b":2.0,"a":1})"));
  EXPECT_NE(Json::Parse(R"({"a":1})"), Json::Parse(R"({"a":"1"})"));
}

TEST(Json, SurvivesHostileInput) {
  for (const char* text : {"", "{", "[1,]", "{} x", "'a'", "1e999"}) EXPECT_FALSE(Json::Parse(text)) << text;
  // The brackets are balanced, so only a limit on depth can refuse this. Without one, a recursive
  // parser could run out of stack.
  EXPECT_FALSE(Json::Parse(std::string(100'000, '[') + std::string(100'000, ']')));

  const Json odd = *Json::Parse(R"({"huge":1e300,"text":"7"})");
  // Too large a number stops at the int limit, a value of the wrong type gives the caller's
  // default, and a lookup below something missing gives null again, so chains need no checks
  // between them.
  EXPECT_EQ(odd["huge"].AsInt(), std::numeric_limits<int>::max());
  EXPECT_EQ(odd["text"].AsInt(-1), -1);
  EXPECT_TRUE(odd["none"].At(3)["deeper"].IsNull());
}

}  // namespace
}  // namespace zorvane
