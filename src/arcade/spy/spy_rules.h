// The spy game's draws and points, as plain functions over its table rows.
#pragma once

#include "foundation/tables/spy_tables.h"

namespace zorvane {

// Both rolls run from 0 to 100. The second decides a spy's colour.
ESpyType OccupantFor(const SPY_RoundData& round, float kindRoll, float colourRoll);

// `percent` is the share of the spy's attack time that had passed when it was hit.
int PointsForSpy(const SPY_ScoreData& points, const SPY_ConstValue& grades, float percent);

// Counts a hit into the combo, or breaks it with a slow one, and answers what its points are then worth.
int CountIntoCombo(int& combo, int points, float percent, const SPY_ConstValue& grades);

// A combo shows from this length on, and multiplies the hits after it.
inline constexpr int kSpyComboFrom = 2;

constexpr bool HasHostage(ESpyType type) {
  return type == ESpyType::WembelNPC_Black || type == ESpyType::WembelNPC_Red;
}
constexpr bool IsRedSpy(ESpyType type) { return type == ESpyType::Spy_Red || type == ESpyType::WembelNPC_Red; }
constexpr bool IsSpy(ESpyType type) { return type == ESpyType::Spy_Black || IsRedSpy(type) || HasHostage(type); }

}  // namespace zorvane
