/*
 * Builds clips from keys of a time in seconds, a value and sometimes an ease. The looping swings
 * end on the value they start with, so that they repeat without a jump. The entrances end at scale
 * 1, offset 0 or full alpha, which leaves the view as it was laid out.
 */
#include "foundation/theme/motions.h"

namespace zorvane::theme {

Clip Bob(float height, float period, float phase) {
  return Clip("Bob").Y({{0, -height}, {period / 2, height}, {period, -height}}).Loop(phase);
}

Clip Drift(float distance, float period, float phase) {
  return Clip("Drift").X({{0, -distance}, {period / 2, distance}, {period, -distance}}).Loop(phase);
}

Clip Sway(float degrees, float period, float phase) {
  return Clip("Sway").Rotation({{0, -degrees}, {period / 2, degrees}, {period, -degrees}}).Loop(phase);
}

Clip Pulse(float amount, float period, float phase) {
  return Clip("Pulse").Scale({{0, 1}, {period / 2, 1 + amount}, {period, 1}}).Loop(phase);
}

Clip Breathe(float period, float phase) {
  return Clip("Breathe")
      .ScaleX({{0, 1}, {period / 2, 0.98}, {period, 1}})
      .ScaleY({{0, 1}, {period / 2, 1.04}, {period, 1}})
      .Loop(phase);
}

// Linear keeps the speed even across the seam, where -360 and 0 are the same angle.
Clip Spin(float period) { return Clip("Spin").Rotation({{0, 0}, {period, -360, Ease::Linear}}).Loop(); }

Clip Blink(float period) { return Clip("Blink").Alpha({{0, 1}, {period / 2, 0.35}, {period, 1}}).Loop(); }

// The swings die out by 0.56 s and Lasting stretches the clip to the whole period: at 2.5 s it
// rests for 1.94 s.
Clip Wiggle(float period) {
  return Clip("Wiggle")
      .Rotation({{0, 0}, {0.1, 10}, {0.22, -9}, {0.34, 6}, {0.46, -3}, {0.56, 0}})
      .Lasting(period)
      .Loop();
}

Clip PopIn() { return Clip("PopIn").Scale({{0, 0}, {0.3, 1, Ease::OutBack}}); }

Clip PopupScaleAnim() {
  return Clip("PopupScaleAnim")
      .Scale({{0, 0.3}, {0.16, 1.1, Ease::Linear}, {0.2, 0.97, Ease::Linear}, {0.22, 1, Ease::Linear}});
}

Clip FadeIn(float seconds) { return Clip("FadeIn").Alpha({{0, 0}, {seconds, 1, Ease::Out}}); }

Clip SlideIn(float fromX, float fromY, float seconds) {
  return Clip("SlideIn")
      .X({{0, fromX}, {seconds, 0, Ease::OutBack}})
      .Y({{0, fromY}, {seconds, 0, Ease::OutBack}})
      .Alpha({{0, 0}, {seconds / 3, 1}});
}

Clip Bump(float amount) { return Clip("Bump").Scale({{0, 1}, {0.08, 1 + amount, Ease::Out}, {0.28, 1}}); }

Clip Shake(float distance) {
  return Clip("Shake").X(
      {{0, 0}, {0.05, distance}, {0.13, -distance}, {0.21, distance / 2}, {0.28, -distance / 3}, {0.35, 0}});
}

// The fade takes the last 40% of the time, from 0.54 s to 0.9 s by default. The event has the time
// of the last keys, so it comes when nothing is left to see.
Clip RiseAndFade(float height, float seconds) {
  return Clip("RiseAndFade")
      .Y({{0, 0}, {seconds, height, Ease::Out}})
      .Scale({{0, 0.5}, {seconds / 5, 1, Ease::OutBack}})
      .Alpha({{seconds * 0.6, 1}, {seconds, 0}})
      .Event(seconds, "OnActiveFalse");
}

}  // namespace zorvane::theme
