/*
 * Checks which hand wins, how presses of the two buttons become one answer, and how answers turn
 * into points. The reader is fed by its press methods and asked through Advance, which returns
 * nothing until an answer is settled.
 */
#include "arcade/rsp/rsp_rules.h"

#include <gtest/gtest.h>

#include "foundation/json_manager.h"

namespace zorvane {
namespace {

TEST(RspRules, EachHandBeatsTheNext) {
  using enum RSPHand;
  for (const auto& [winner, loser] : {std::pair{Rock, Scissors}, {Scissors, Paper}, {Paper, Rock}}) {
    EXPECT_EQ(RightAnswer(winner, loser), ERSPResult::Win);
    EXPECT_EQ(RightAnswer(loser, winner), ERSPResult::Lose);
    EXPECT_EQ(RightAnswer(winner, winner), ERSPResult::Draw);
  }
}

TEST(RspAnswerReader, BothButtonsCloseTogetherAreADraw) {
  RSPAnswerReader reader;
  reader.PressWin();
  EXPECT_EQ(reader.Advance(0.03f), std::nullopt);
  reader.PressLose();
  EXPECT_EQ(reader.Advance(0.01f), ERSPResult::Draw);

  // Presses made before the same Advance are a draw, however long that frame was.
  RSPAnswerReader inOneSlowFrame;
  inOneSlowFrame.PressWin();
  inOneSlowFrame.PressLose();
  EXPECT_EQ(inOneSlowFrame.Advance(0.1f), ERSPResult::Draw);
}

TEST(RspAnswerReader, OneButtonIsDecidedWhenItsFirstPressRunsOut) {
  RSPAnswerReader reader;
  EXPECT_EQ(reader.Advance(1), std::nullopt);
  reader.PressLose();
  EXPECT_EQ(reader.Advance(0.04f), std::nullopt);
  reader.PressLose();
  // The second press does not restart the clock: 0.04 + 0.02 s since the first is past the limit.
  // The idle second before any press did not count.
  EXPECT_EQ(reader.Advance(0.02f), ERSPResult::Lose);
}

TEST(RspScore, QuickAnswersBuildAComboAndTablesFallBackOnTheirLastRow) {
  World world;
  JsonManager& tables = JsonManager::Instance();
  tables.SetJson<RSP_TimingData>({{.Timing = 1, .MaxPercent = 50}, {.Timing = 2, .MinPercent = 50, .MaxPercent = 100}});
  tables.SetJson<RSP_ScoreData>({{.Round = 1, .Timing1 = 101, .Timing2 = 10}, {.Round = 2, .Timing1 = 200}});
  tables.SetJson<RSP_ComboMulti>({{.Combo = 2, .Multiplier = 1.5f}, {.Combo = 3, .Multiplier = 2}});

  RSPScore score;
  EXPECT_EQ(score.AddWin(1, 49), 101);
  EXPECT_EQ(score.AddWin(1, 49), 151);
  EXPECT_EQ(score.AddWin(1, 10), 202);
  // Round 7 takes the row of round 2 and the fourth win in a row that of combo 3, so 200 * 2 =
  // 400.
  EXPECT_EQ(score.AddWin(7, 10), 400);
  // At 50 the first timing still pays its 101, but the combo ends.
  EXPECT_EQ(score.AddWin(1, 50), 101);
  EXPECT_EQ(score.currentCombo, 0);
  EXPECT_EQ(score.AddWin(1, 51), 10);
  EXPECT_EQ(score.iTotalScore, 965);
}

}  // namespace
}  // namespace zorvane
