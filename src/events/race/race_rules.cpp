/*
 * Draws the capsule places of a lap, finds the reward row behind a capsule and turns dates into
 * the rivals' progress. The functions keep no state between calls.
 */
#include "events/race/race_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/math.h"
#include "foundation/json_manager.h"
#include "platform/log.h"

namespace zorvane {
namespace {

constexpr int kFallbackLap = 30;

const Event_TaiwanRunCapsuleReward* CapsuleRow(int capsuleID, int lap) {
  for (const auto& row : Rows<Event_TaiwanRunCapsuleReward>()) {
    if (row.CapsuleID == capsuleID && row.LAP == lap) return &row;
  }
  LogError("Capsule {0} has no reward in lap {1}", capsuleID, lap);
  return nullptr;
}

}  // namespace

std::vector<float> DrawCapsulePositions() {
  constexpr int kTries = 100;
  constexpr float kFirst = 0.2f;
  constexpr float kLast = 0.87f;
  constexpr float kLeastGap = 0.2f;

  std::vector<float> positions;
  // Two accepted places can leave no room for a third: after 0.38 and 0.69, no value from 0.2 to
  // 0.87 is 0.2 away from both. The limit on tries ends such a draw, and the fixed places below
  // step in.
  for (int attempt = 0; attempt < kTries && positions.size() < kCapsulesPerLap; ++attempt) {
    const float candidate = Random::Range(kFirst, kLast);
    const auto isNear = [candidate](float other) { return std::abs(candidate - other) < kLeastGap; };
    if (std::none_of(positions.begin(), positions.end(), isNear)) positions.push_back(candidate);
  }
  if (positions.size() != kCapsulesPerLap) return {0.25f, 0.54f, 0.78f};
  std::sort(positions.begin(), positions.end());
  return positions;
}

const Event_TaiwanRunCapsuleReward* FindCapsuleReward(int capsuleID, int lap) {
  // Running beyond the table's last lap is no fault.
  const bool isBeyondTable = lap > kFallbackLap && !FindRow(&Event_TaiwanRunCapsuleReward::LAP, lap);
  // Lap 35 without rows goes straight to lap 30 and logs nothing. A gap within the table is logged
  // first and then filled from lap 30 too.
  const auto* own = isBeyondTable ? nullptr : CapsuleRow(capsuleID, lap);
  return own ? own : CapsuleRow(capsuleID, kFallbackLap);
}

float RivalRatio(DateTime start, DateTime end, DateTime now) {
  const double total = (end - start).TotalDays();
  // Before the start this gives 0 and after the end 1; 5 days into 20 give 0.25. An end that is
  // not after the start gives 0 instead of a division by zero.
  return total > 0 ? Clamp01(static_cast<float>((now - start).TotalDays() / total)) : 0;
}

}  // namespace zorvane
