/*
 * Checks three rules of the spy game: who appears for a pair of numbers, what a hit at a given
 * percent is worth, and how a run of quick hits raises the points.
 */
#include "arcade/spy/spy_rules.h"

#include <gtest/gtest.h>

namespace zorvane {
namespace {

constexpr SPY_ConstValue kGrades{.Percent1 = 60, .Percent2 = 30, .ComboMulti = 1.5f, .ComboPercent = 50};

TEST(SpyRules, EachWeightIncludesItsUpperEndAndTheBoxTakesTheRest) {
  using enum ESpyType;
  SPY_RoundData round;
  round.Wembel = 50;
  round.WembelNPC = 20;
  round.NPC = 20;
  round.BlackWR = 70;
  // The weights add up to limits of 50, 70 and 90, with the box above them. The second number
  // picks black up to 70 and red beyond.
  const std::tuple<float, float, ESpyType> cases[] = {
      {50, 70, Spy_Black},     {0, 71, Spy_Red}, {51, 0, WembelNPC_Black},
      {70, 99, WembelNPC_Red}, {90, 0, NPC},     {91, 0, Box}};
  for (const auto& [kind, colour, expected] : cases) EXPECT_EQ(OccupantFor(round, kind, colour), expected) << kind;
}

TEST(SpyRules, AHitOnAThresholdGetsTheQuickerGrade) {
  const SPY_ScoreData points{.Percent1 = 100, .Percent2 = 200, .Percent3 = 300};
  for (const auto& [percent, expected] : {std::pair{61, 100}, {60, 200}, {31, 200}, {30, 300}}) {
    EXPECT_EQ(PointsForSpy(points, kGrades, percent), expected) << percent;
  }
}

TEST(SpyRules, TheThirdQuickHitIsMultipliedAndASlowOneStartsOver) {
  int combo = 0;
  // Quick means at most 50: the third such hit pays 101 * 1.5, cut to 151, and 51 sets the count
  // back to 0.
  for (const auto& [percent, expected] : {std::pair{10, 101}, {50, 101}, {50, 151}, {0, 151}, {51, 101}, {10, 101}}) {
    EXPECT_EQ(CountIntoCombo(combo, 101, percent, kGrades), expected) << percent;
  }
  EXPECT_EQ(combo, 1);
}

}  // namespace
}  // namespace zorvane
