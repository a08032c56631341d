/*
 * Runs one-off movements as routines that apply an eased progress every frame. The node movements
 * read their start when called and share `Tween` for timing. Each applied step raises a common
 * counter.
 */
#include "engine/anim/tween.h"

#include "engine/core/time.h"

namespace zorvane {
namespace {

std::uint64_t oneOffMotionSteps = 0;

}  // namespace

std::uint64_t OneOffMotionSteps() { return oneOffMotionSteps; }

void NoteOneOffMotionStep() { ++oneOffMotionSteps; }

Routine Tween(float seconds, std::function<void(float)> apply, Ease ease, Clock clock) {
  // The step is added after the wait, so it uses the new frame's time. With zero seconds the loop,
  // and its division, is skipped and only the final 1 is applied.
  for (float elapsed = 0; elapsed < seconds; elapsed += clock == Clock::Game ? Time::Delta() : Time::RealDelta()) {
    apply(Evaluate(ease, elapsed / seconds));
    NoteOneOffMotionStep();
    co_await NextFrame();
  }
  apply(1);
  NoteOneOffMotionStep();
}

Routine MoveTo(Ref<Node> node, Vec2 world, float seconds, Ease ease, float arc) {
  const Vec2 start = node ? node->WorldPosition() : world;
  const float height = Distance(start, world) * arc;
  const auto move = [=](float t) {
    // The bow peaks at t = 0.5 with the full height: a distance of 200 and an arc of 0.25 lift the
    // node by 50.
    if (node) node->SetWorldPosition(Lerp(start, world, t) + Vec2{0, 4 * height * t * (1 - t)});
  };
  return Tween(seconds, move, ease);
}

Routine ScaleTo(Ref<Node> node, float scale, float seconds, Ease ease) {
  const Vec2 start = node ? node->scale : Vec2{};
  const auto resize = [=](float t) {
    if (node) node->scale = Lerp(start, {scale, scale}, t);
  };
  return Tween(seconds, resize, ease);
}

Routine FadeTo(Ref<Node> node, float alpha, float seconds) {
  const float start = node ? node->alpha : alpha;
  return Tween(seconds, [=](float t) {
    if (node) node->alpha = Lerp(start, alpha, t);
  });
}

}  // namespace zorvane
