/*
 * Feeds a small reward table and a distance in minutes to the reward lookup, and compares the
 * rewards paid, in table order.
 */
#include "events/stop_the_clock/stop_the_clock.h"

#include <gtest/gtest.h>

namespace zorvane {
namespace {

TEST(StopTheClock, PaysTheNarrowestGroupThatHoldsThePress) {
  // A group's minutes are those of its first row, wherever its other rows stand.
  const std::vector<Event_TimeGod> table{{.Group = 7, .TimeMin = 60, .RewardValue = 1},
                                         {.Group = 5, .TimeMin = 10, .RewardValue = 2},
                                         {.Group = 2, .TimeMin = 10, .RewardValue = 3},
                                         {.Group = 7, .TimeMin = 1, .RewardValue = 4}};
  // Limits are inclusive: 10 still pays the ten-minute group, 10.01 falls to group 7. Groups 5 and
  // 2 tie at ten minutes, and the one listed first wins.
  const std::pair<double, std::vector<int>> kCases[] = {
      {0, {2}}, {10, {2}}, {10.01, {1, 4}}, {60, {1, 4}}, {60.01, {}}};
  for (const auto& [minutesOff, expected] : kCases) {
    std::vector<int> paid;
    for (const Event_TimeGod& row : TimeGodRewardsFor(table, minutesOff)) paid.push_back(row.RewardValue);
    EXPECT_EQ(paid, expected) << minutesOff;
  }
}

}  // namespace
}  // namespace zorvane
