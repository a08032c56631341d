// What the two passes have in common: a ladder of levels that is climbed by spending energy in the hunt, each with a
// free reward and two for those who bought the pass.
#pragma once

#include <vector>

#include "foundation/tables/common_tables.h"

namespace zorvane {

enum class PassKind { Season, Volt };
enum class PassTrack { Free, Paid };

struct PassLevel {
  int Level = 0;
  int UseEnergy = 0;
  std::vector<FO_RewardData> free;
  std::vector<FO_RewardData> paid;
};

// One of the player's two passes. It holds no state of its own.
class Pass {
 public:
  explicit Pass(PassKind kind = PassKind::Season) : kind(kind) {}

  PassKind Kind() const { return kind; }
  // Those of the stored season, in table order; none before any season has begun.
  std::vector<PassLevel> Levels() const;
  // The energy spent since the pass began.
  double Progress() const;
  bool IsPaid() const;
  // The goods that make it paid.
  EItemClass Goods() const;

  bool IsReached(const PassLevel& level) const { return Progress() >= level.UseEnergy; }
  bool IsClaimed(const PassLevel& level, PassTrack track) const;
  bool CanClaim(const PassLevel& level, PassTrack track) const;
  // Pays and saves, and tells whether there was anything to claim.
  bool Claim(const PassLevel& level, PassTrack track) const;

 private:
  std::vector<int>& Claims(PassTrack track) const;

  PassKind kind;
};

}  // namespace zorvane
