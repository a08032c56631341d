/*
 * Draws occupants and scores hits from table rows, keeping no state of its own.
 */
#include "arcade/spy/spy_rules.h"

namespace zorvane {

ESpyType OccupantFor(const SPY_RoundData& round, float kindRoll, float colourRoll) {
  using enum ESpyType;
  const bool isBlack = colourRoll <= round.BlackWR;
  // The shares add up along the roll: with Wembel 50, WembelNPC 20 and NPC 20, a roll of 65 brings
  // a hostage and 95 the box.
  if (kindRoll <= round.Wembel) return isBlack ? Spy_Black : Spy_Red;
  if (kindRoll <= round.Wembel + round.WembelNPC) return isBlack ? WembelNPC_Black : WembelNPC_Red;
  return kindRoll <= round.Wembel + round.WembelNPC + round.NPC ? NPC : Box;
}

int PointsForSpy(const SPY_ScoreData& points, const SPY_ConstValue& grades, float percent) {
  if (percent > grades.Percent1) return points.Percent1;
  return percent > grades.Percent2 ? points.Percent2 : points.Percent3;
}

int CountIntoCombo(int& combo, int points, float percent, const SPY_ConstValue& grades) {
  if (percent > grades.ComboPercent) {
    combo = 0;
    return points;
  }
  // Compares the count before this hit, so the third quick hit in a row is the first multiplied;
  // fractions are dropped.
  return combo++ >= kSpyComboFrom ? static_cast<int>(grades.ComboMulti * points) : points;
}

}  // namespace zorvane
