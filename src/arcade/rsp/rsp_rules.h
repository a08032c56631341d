// The rules of the rock-paper-scissors game: who wins a deal, what two buttons mean, and what an answer scores.
#pragma once

#include <optional>

#include "foundation/tables/rsp_tables.h"

namespace zorvane {

// Each hand beats the next, and the last beats the first.
enum class RSPHand { Rock = 1, Scissors, Paper };
// Always from the player's side.
enum class ERSPResult { Win = 1, Lose, Draw };

ERSPResult RightAnswer(RSPHand player, RSPHand enemy);

// Reads one turn's presses of Win and Lose. A press waits a moment for the other button, since both mean a draw.
class RSPAnswerReader {
 public:
  static constexpr float kDrawThreshold = 0.05f;

  // A second press of the same button changes nothing.
  void PressWin() { fWinSelect = fWinSelect.value_or(kDrawThreshold); }
  void PressLose() { fLoseSelect = fLoseSelect.value_or(kDrawThreshold); }
  // Lets a frame go by, and gives the answer once it is decided.
  std::optional<ERSPResult> Advance(float seconds);

 private:
  // How much longer each pressed button waits.
  std::optional<float> fWinSelect;
  std::optional<float> fLoseSelect;
};

// The round in which a player with that many wins stands; the last one when the table runs out.
const RSP_RoundData& RoundForWins(int wins);

class RSPScore {
 public:
  // Counts a right answer that used that percentage of its time, and gives its points.
  int AddWin(int round, float usedPercent);
  bool IsCombo() const { return currentCombo >= 2; }

  int iWin = 0;
  int currentCombo = 0;
  int iTotalScore = 0;
};

}  // namespace zorvane
