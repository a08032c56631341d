/*
 * Turns linear progress into eased progress, with one formula per curve. The back and bounce
 * curves have helpers of their own.
 */
#include "engine/anim/ease.h"

#include "engine/math.h"

namespace zorvane {
namespace {

// Dips to about -0.1 near t = 0.42 and turns positive after 1.7 / 2.7, about 0.63. Mirrored for
// `OutBack`, it peaks at about 1.1.
float WindUp(float t) {
  constexpr float kOvershoot = 1.7f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and two ever smaller hops, each a parabola.
float Bounce(float t) {
  constexpr float kLanding = 0.45f;
  constexpr float kSecondLanding = 0.82f;
  // Each hop starts and ends at 1, so the pieces join; the first sinks to 1 - 0.18 = 0.82 midway.
  const auto hop = [t](float from, float to, float height) {
    const float along = InverseLerp(from, to, t);
    return 1 - 4 * height * along * (1 - along);
  };
  if (t < kLanding) return t * t / (kLanding * kLanding);
  return t < kSecondLanding ? hop(kLanding, kSecondLanding, 0.18f) : hop(kSecondLanding, 1, 0.04f);
}

}  // namespace

float Evaluate(Ease ease, float time) {
  // Particle growth relies on this clamp, passing times far above 1.
  const float t = Clamp01(time);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::In:
      return t * t;
    case Ease::Out:
      return t * (2 - t);
    case Ease::InOut:
      return (1 - std::cos(t * kPi)) / 2;
    case Ease::InBack:
      return WindUp(t);
    case Ease::OutBack:
      return 1 - WindUp(1 - t);
    case Ease::OutBounce:
      return Bounce(t);
    case Ease::Step:
      return t < 1 ? 0 : 1;
  }
  return t;
}

}  // namespace zorvane
