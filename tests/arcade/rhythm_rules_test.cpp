/*
 * Checks the rhythm game's rules as plain functions: round to chart and speed, press to judgement,
 * judgement and combo to points, and chart rows to playable notes.
 */
#include "arcade/rhythm/rhythm_rules.h"

#include <gtest/gtest.h>

namespace zorvane::rhythm {
namespace {

using enum ERhythmFeedBack;
using enum ERhythmNote;

// Four charts go round, so round 5 plays chart 1 again, and the speed gains 0.1 at rounds 3, 5 and
// 7. A due time is not simply divided by the speed: 2.2 / 1.1 would be 2.0, not 1.995.
TEST(RhythmRules, ChartsGoRoundAndTheSpeedRisesThreeTimes) {
  const std::tuple<int, int, float> cases[] = {{1, 1, 1},    {2, 2, 1},    {3, 3, 1.1f}, {4, 4, 1.1f},
                                               {5, 1, 1.2f}, {7, 3, 1.3f}, {9, 1, 1.3f}};
  for (const auto& [round, chart, speed] : cases) {
    EXPECT_EQ(ChartOfRound(round), chart) << round;
    EXPECT_FLOAT_EQ(SpeedOfRound(round), speed) << round;
  }
  EXPECT_NEAR(DueTime(11, 1), 2.2, 1e-6);
  EXPECT_NEAR(DueTime(11, 1.1f), 1.995, 1e-3);
}

TEST(RhythmRules, APressOnALimitGetsTheWorseJudgement) {
  for (const auto& [distance, expected] : {std::pair{-0.18f, Perfect}, {0.19f, Good}, {-0.49f, Good}, {0.5f, Bad}}) {
    EXPECT_EQ(Judge(distance), expected) << distance;
  }
}

TEST(RhythmRules, ACombosRowMultipliesAndNoRowDoesNot) {
  const Rhythm_ConstValue values{.Score_Bad = 1, .Score_Good = 15, .Score_Perfect = 100};
  const std::vector<Rhythm_Combo> combos = {{.ComboMin = 10, .ComboMax = 19, .Ratio = 1.5f}};
  // Fractions are cut: 15 * 1.5 = 22.5 pays 22. The row includes its last combo, 19, and at 20 the
  // plain points count.
  EXPECT_EQ(PointsFor(Good, 10, values, combos), 22);
  EXPECT_EQ(PointsFor(Perfect, 19, values, combos), 150);
  EXPECT_EQ(PointsFor(Perfect, 20, values, combos), 100);
}

TEST(RhythmRules, ALongNoteEndsAtItsEndOrWhereTheChartBreaksOff) {
  const auto row = [](int slot, ERhythmNote left, ERhythmNote right) {
    return Rhythm_NoteData{.Num = slot, .RValue = right, .LValue = left};
  };
  // No row stands at slot 5, so the right-hand note begun at slot 2 ends at 4, though an end
  // follows at 6.
  const std::vector chart = {row(1, Long_Start, Normal_k), row(2, Long_Idle, Long_Start), row(3, Long_End, Long_Idle),
                             row(4, Long_Idle, Long_Idle), row(6, None, Long_End)};
  EXPECT_EQ(NotesAt(chart, chart[0]), (std::vector<ChartNote>{{true, Long_Start, 1, 3}, {false, Normal_k, 1, 1}}));
  EXPECT_EQ(NotesAt(chart, chart[1]), (std::vector<ChartNote>{{false, Long_Start, 2, 4}}));
  EXPECT_TRUE(NotesAt(chart, chart[2]).empty());
}

}  // namespace
}  // namespace zorvane::rhythm
