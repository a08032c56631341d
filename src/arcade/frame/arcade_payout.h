// The end of an arcade play: what it achieved, and what that pays.
#pragma once

#include <optional>

#include "foundation/enums.h"
#include "platform/date_time.h"

namespace zorvane {

struct ArcadePlay {
  double score = 0;
  double count = 0;               // metres, wins, the round reached or the longest combo
  TimeSpan time;                  // of a game against the clock
  std::optional<int> experience;  // from a game that works it out itself
};

struct ArcadeResult {
  ArcadePlay play;
  int iCouponGetCount = 0;
  int iExp = 0;
};

// Pays experience and coupons, raises the best results, reports the score band, counts the play and saves.
ArcadeResult PayOut(EGamePackType pack, const ArcadePlay& play);

}  // namespace zorvane
