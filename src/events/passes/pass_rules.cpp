/*
 * Answers questions about a pass straight from the player's save records and the reward tables,
 * and pays out its levels. FromRecord picks the record by kind, so the rules are written once for
 * both passes. A claim goes through CanClaim, which joins energy spent, claimed level numbers and
 * the purchase flag; it is then noted in the record, paid and saved.
 */
#include "events/passes/pass_rules.h"

#include "events/common/event_widgets.h"
#include "foundation/json_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/tables/event_tables.h"
#include "foundation/user_manager.h"

namespace zorvane {
namespace {

// The two tables, like the two save records, have the same fields under different types.
template <class Row>
std::vector<PassLevel> ToLevels(const std::vector<Row>& rows) {
  std::vector<PassLevel> levels;
  for (const Row& row : rows) {
    levels.push_back({.Level = row.Level,
                      .UseEnergy = row.UseEnergy,
                      .free = {ToReward(row.Default_RewardType1, row.Default_RewardType2, row.Default_RewardValue)},
                      .paid = {ToReward(row.Paid1_RewardType1, row.Paid1_RewardType2, row.Paid1_RewardValue),
                               ToReward(row.Paid2_RewardType1, row.Paid2_RewardType2, row.Paid2_RewardValue)}});
  }
  return levels;
}

// The callback is a generic lambda, compiled for both record types, so it must give the same
// result type for each. The plain auto return drops references: return a pointer to reach into a
// record.
template <class Read>
auto FromRecord(PassKind kind, Read read) {
  return kind == PassKind::Season ? read(User().passData) : read(User().boltPassData);
}

}  // namespace

std::vector<PassLevel> Pass::Levels() const {
  if (kind == PassKind::Volt) return ToLevels(Rows<Event_BoltPassReward>());
  return ToLevels(RowsWhere(&Event_FOPassReward::FOPassID, User().passData.iFOPassID));
}

double Pass::Progress() const {
  // The record keeps the energy count at the start of the pass: 500 then and 620 now make a
  // progress of 120.
  const double start = FromRecord(kind, [](auto& record) { return record.dFOStartValueEnergy; });
  return User().GetCollectionValue({ECollectionType::Energy}) - start;
}

bool Pass::IsPaid() const {
  return FromRecord(kind, [](auto& record) { return record.isPaid; });
}

EItemClass Pass::Goods() const { return kind == PassKind::Season ? EItemClass::SeasonPass : EItemClass::CatchThePass; }

// Hands out the list inside the save record, not a copy, so that a push_back by Claim changes what
// gets saved.
std::vector<int>& Pass::Claims(PassTrack track) const {
  return *FromRecord(
      kind, [&](auto& record) { return track == PassTrack::Free ? &record.getRewardFrees : &record.getRewardPaids; });
}

bool Pass::IsClaimed(const PassLevel& level, PassTrack track) const { return Contains(Claims(track), level.Level); }

bool Pass::CanClaim(const PassLevel& level, PassTrack track) const {
  return IsReached(level) && !IsClaimed(level, track) && (track == PassTrack::Free || IsPaid());
}

bool Pass::Claim(const PassLevel& level, PassTrack track) const {
  if (!CanClaim(level, track)) return false;
  // Noted before anything is granted, so a repeated call for this level and track fails in
  // CanClaim.
  Claims(track).push_back(level.Level);
  for (const FO_RewardData& reward : track == PassTrack::Free ? level.free : level.paid) GrantWithSound(reward);
  Save(kind == PassKind::Season ? ESaveData::PassData : ESaveData::BoltPassData);
  Save(ESaveData::UserInfo);
  Save(ESaveData::FindObjectInfo);  // where the find tools are kept
  return true;
}

}  // namespace zorvane
