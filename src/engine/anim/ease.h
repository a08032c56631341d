// Easing curves: each maps a time from 0 to 1 onto a progress that starts at 0 and ends at 1.
#pragma once

namespace zorvane {

enum class Ease {
  Linear,
  In,       // starts slowly
  Out,      // ends slowly
  InOut,    // both, as a swing does
  InBack,   // winds up first
  OutBack,  // overshoots and settles
  OutBounce,
  Step,  // jumps at the end
};

// The time is clamped.
float Evaluate(Ease ease, float time);

}  // namespace zorvane
