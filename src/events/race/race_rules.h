// The rules of the track races that need no screen: where capsules lie, what they hold and how far the rivals are.
#pragma once

#include <vector>

#include "foundation/tables/event_tables.h"

namespace zorvane {

inline constexpr int kCapsulesPerLap = 3;

// Lap fractions in track order, well apart from each other and from the start line.
std::vector<float> DrawCapsulePositions();

// Capsules count from 1 and laps from 0. A lap without rows of its own takes the fallback lap's; null without those.
const Event_TaiwanRunCapsuleReward* FindCapsuleReward(int capsuleID, int lap);

// The share of their final distance that the rivals have run by `now`.
float RivalRatio(DateTime start, DateTime end, DateTime now);

}  // namespace zorvane
