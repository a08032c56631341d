// Keeps a tap from what has only just appeared under the finger. For a moment after its node is shown, a press that
// begins on anything within it is swallowed: it was meant for what lay there before. A press that began earlier stays
// with what it began on, so it cannot click what opened over it either.
#pragma once

#include "engine/core/time.h"
#include "engine/ui/pointer_target.h"

namespace zorvane {

class TapGuard : public PointerTarget {
 public:
  // Longer than a pop-in, and about as long as a finger takes to stop at the sight of something new.
  static constexpr double kSettleSeconds = 0.35;

  void OnEnable() override { shownAt = Time::RealNow(); }
  bool IsSettling() const { return IsActive() && Time::RealNow() - shownAt < kSettleSeconds; }

  // The guard that holds `target` back, if one does.
  static TapGuard* Holding(const PointerTarget& target);

 private:
  double shownAt = 0;
};

}  // namespace zorvane
