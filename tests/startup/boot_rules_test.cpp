/*
 * Checks how version texts become numbers and which server replies count as a time. Both parsers
 * take text from outside, so the tables pair well-formed input with input that must fall back or
 * be refused.
 */
#include <gtest/gtest.h>

#include "startup/boot/server_time_fetcher.h"
#include "startup/version_number.h"

namespace zorvane {
namespace {

TEST(VersionNumber, DropsThePointsAndFallsBackToTheFirstVersion) {
  // The digits are joined without weighting, so "1.0.10" gives 1010, less than the 10009 of
  // "1.00.09". A letter, an empty text or an overflow gives 10000.
  const std::pair<const char*, int> cases[] = {
      {"1.00.09", 10009}, {"1.0.10", 1010}, {"1.0.0b", 10000}, {"", 10000}, {"99999.99999.9", 10000}};
  for (const auto& [text, number] : cases) EXPECT_EQ(VersionNumber(text), number) << text;
}

TEST(ServerTime, IsReadInUniversalTime) {
  for (const char* reply : {R"({"serverTime":"2025-03-01T12:00:00Z"})", R"({"serverTime":"2025-03-01T21:00:00+09:00"})",
                            R"({"serverTime":"2025-03-01T12:00:00"})"}) {
    EXPECT_EQ(ParseServerTime(reply), DateTime(2025, 3, 1, 12)) << reply;
  }
}

TEST(ServerTime, RefusesAnyOtherForm) {
  for (const char* reply : {R"({"serverTime":"2025-03-01 12:00:00"})", R"({"serverTime":"2025-03-01"})",
                            R"({"serverTime":"2025-02-30T12:00:00Z"})", R"({"timestamp":1})", "<html>"}) {
    EXPECT_FALSE(ParseServerTime(reply)) << reply;
  }
}

}  // namespace
}  // namespace zorvane
