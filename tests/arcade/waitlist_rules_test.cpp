/*
 * Plays a whole board of numbers through and checks the limits of experience and mood.
 */
#include "arcade/waitlist/waitlist_rules.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/world.h"

namespace zorvane {
namespace {

TEST(WaitlistNumbers, TheNextNumberIsAlwaysOnTheBoard) {
  World world;
  WaitlistNumbers numbers;
  std::set<int> board(numbers.FirstNumbers().begin(), numbers.FirstNumbers().end());
  for (int next = 1; next <= 50; ++next) {
    ASSERT_FALSE(numbers.IsDone());
    ASSERT_EQ(static_cast<int>(board.size()), std::min(25, 51 - next));
    // The number is erased before the call, because CallCurrent moves on to the next. The first 25
    // calls bring a fresh number and the last 25 none, so the board shrinks from 25 to 0.
    ASSERT_EQ(board.erase(numbers.Current()), 1u) << next;
    if (const std::optional<int> fresh = numbers.CallCurrent()) board.insert(*fresh);
  }
  EXPECT_TRUE(numbers.IsDone());
  EXPECT_TRUE(board.empty());
}

TEST(WaitlistRules, ExperienceAndMoodChangeAtTheirLimits) {
  for (const auto& [seconds, exp] : {std::pair{3.0, 25}, {14.9, 25}, {15, 24}, {59.9, 16}, {60, 15}, {500, 15}}) {
    EXPECT_EQ(CalculateAddExp(seconds), exp) << seconds;
  }
  // A mood still holds at its limit, 60 being Impatient, whereas experience already drops at 15.
  EXPECT_EQ(MoodAfter(30), WaitlistMood::Calm);
  EXPECT_EQ(MoodAfter(60), WaitlistMood::Impatient);
  EXPECT_EQ(MoodAfter(60.01), WaitlistMood::Furious);
}

}  // namespace
}  // namespace zorvane
