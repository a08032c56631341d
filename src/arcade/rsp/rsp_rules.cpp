/*
 * Judges deals, turns button presses into an answer and scores right answers, with the rounds and
 * points read from tables.
 */
#include "arcade/rsp/rsp_rules.h"

#include "arcade/frame/band_rows.h"

namespace zorvane {
namespace {

constexpr int kHandCount = 3;
constexpr float kComboPercent = 50;  // quicker answers keep the combo going

}  // namespace

ERSPResult RightAnswer(RSPHand player, RSPHand enemy) {
  if (player == enemy) return ERSPResult::Draw;
  // Rock, 1, gives 2, which is Scissors, so it wins; Paper, 3, wraps round to 1, Rock.
  return ToInt(player) % kHandCount + 1 == ToInt(enemy) ? ERSPResult::Win : ERSPResult::Lose;
}

std::optional<ERSPResult> RSPAnswerReader::Advance(float seconds) {
  if (fWinSelect) *fWinSelect -= seconds;
  if (fLoseSelect) *fLoseSelect -= seconds;
  // A button that was not pressed reads as 0, which counts as neither waiting nor run out. Win
  // alone, with 0.05 s to wait and frames of 0.02 s, is answered in the third frame.
  const float win = fWinSelect.value_or(0);
  const float lose = fLoseSelect.value_or(0);
  // Both ran out together only when one long frame swallowed a press of both.
  if ((win > 0 && lose > 0) || (win < 0 && win == lose)) return ERSPResult::Draw;
  if (win < 0) return ERSPResult::Win;
  if (lose < 0) return ERSPResult::Lose;
  return std::nullopt;
}

const RSP_RoundData& RoundForWins(int wins) {
  return FirstMatchOrLast<RSP_RoundData>([&](const auto& row) { return row.MinWin <= wins && wins <= row.MaxWin; });
}

int RSPScore::AddWin(int round, float usedPercent) {
  const auto& timing = FirstMatchOrLast<RSP_TimingData>(
      [&](const auto& row) { return row.MinPercent < usedPercent && usedPercent <= row.MaxPercent; });
  const auto& scores = FirstMatchOrLast<RSP_ScoreData>([&](const auto& row) { return row.Round == round; });
  int points = scores.GetTiming(timing.Timing);

  // At 50 percent or more the combo starts over. The first quick answer only makes it 1, so the
  // multiplier applies from the second on.
  currentCombo = usedPercent < kComboPercent ? currentCombo + 1 : 0;
  if (IsCombo()) {
    const auto& combo = FirstMatchOrLast<RSP_ComboMulti>([&](const auto& row) { return row.Combo == currentCombo; });
    points = static_cast<int>(static_cast<float>(points) * combo.Multiplier);
  }
  ++iWin;
  iTotalScore += points;
  return points;
}

}  // namespace zorvane
