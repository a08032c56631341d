/*
 * Checks the arcade's payout, ranking and time score formulas with small made-up tables, mostly at
 * the edges where a result changes or is clamped.
 */
#include "arcade/frame/arcade_rules.h"

#include <gtest/gtest.h>

namespace zorvane {
namespace {

TEST(ArcadePayout, ExperienceIsCappedAndCouponsAreAtLeastOne) {
  Exp_Game_ConstValue values{.Default = 10, .MaxExp = 30, .CouponCalc = 8};
  // 450,000 / 100,000 gives 4 whole steps on top of the default 10; a divisor of 0 leaves just the
  // default.
  EXPECT_EQ(ExperienceFor(450'000, 100'000, values), 14);
  EXPECT_EQ(ExperienceFor(9'000'000, 100'000, values), 30);
  EXPECT_EQ(ExperienceFor(450'000, 0, values), 10);
  // The calc value is subtracted: 14 - 8 = 6, while 14 - 20 would be negative and is raised to 1.
  EXPECT_EQ(CouponsFor(14, values), 6);
  values.CouponCalc = 20;
  EXPECT_EQ(CouponsFor(14, values), 1);
}

TEST(ArcadePayout, AScoreHasToExceedItsBand) {
  const std::vector<int> bands = {3000, 2000, 1000};
  EXPECT_EQ(ScoreBand(1000, bands), std::nullopt);
  EXPECT_EQ(ScoreBand(1000.5, bands), 1000);
  EXPECT_EQ(ScoreBand(3000, bands), 2000);
  EXPECT_EQ(ScoreBand(9000, bands), 3000);
}

// The player takes the place of the rival in whose step the score falls. With rivals at 100, 90,
// 80, 70, 60 and 50, a score of 55 replaces the 60 in fifth place and 50 follows as sixth. No
// rival shown sinks below the floor.
TEST(ArcadeRanking, PutsThePlayerAmongEvenlySpacedRivals) {
  const struct {
    int score, gap, floor;
    std::vector<RankEntry> lines;
  } cases[] = {
      {55, 10, 0, {{4, 70, false}, {5, 55, true}, {6, 50, false}}},
      {120, 10, 0, {{1, 120, true}, {2, 90, false}, {3, 80, false}}},
      {91, 10, 0, {{1, 91, true}, {2, 90, false}, {3, 80, false}}},
      {0, 25, 0, {{4, 25, false}, {5, 0, true}, {5, 0, false}}},
      {20, 30, 20, {{2, 70, false}, {3, 20, true}, {4, 20, false}}},
      {40, 0, 0, {{1, 40, true}, {2, 100, false}, {3, 100, false}}},
  };
  for (const auto& test : cases) {
    const GamePackData pack{.Rank1Score = 100, .RankMinus = test.gap};
    EXPECT_EQ(GetScores(test.score, pack, test.floor), test.lines) << "score " << test.score;
  }
}

// Each millisecond costs 9 points, so 50 s more take away 450,000. Read back, 1,500,000 lies
// 32,000 below the score for one minute, which is another 3,555 ms.
TEST(ArcadeTimeScore, FallsWithTheTimeAndReadsBackAsOne) {
  EXPECT_EQ(GetScoreFromElapsed(TimeSpan(0, 0, 10)), 1'982'000);
  EXPECT_EQ(GetScoreFromElapsed(TimeSpan(0, 1, 0)), 1'532'000);
  EXPECT_EQ(GetScoreFromElapsed(TimeSpan::FromDays(40)), 20'000);
  EXPECT_EQ(PlayTimeText(GetElapsedFromScore(1'500'000)), "01:03:555");
  EXPECT_EQ(PlayTimeText(TimeSpan(1, 2, 3)), "62:03:000");
}

}  // namespace
}  // namespace zorvane
