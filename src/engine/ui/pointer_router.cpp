/*
 * Hit-tests the screen and turns each touch's phases into calls on pointer targets. Route looks
 * for a target when a touch begins and keeps it in that finger's Press. In later frames Move and
 * Release work from this record, so a finger stays with what it began on wherever it goes; only a
 * click needs a second hit test. Drags and the wheel start at the target found and climb through
 * its ancestors until one accepts.
 */
#include "engine/ui/pointer_router.h"

#include "engine/core/node.h"
#include "engine/core/scene_walk.h"
#include "engine/draw/camera.h"
#include "engine/ui/tap_guard.h"

namespace zorvane {
namespace {

// On a screen 2000 pixels high, a finger has to travel more than 22 pixels before a drag is
// offered.
constexpr float kDragThreshold = 0.011f;  // of the screen's height
constexpr float kPinchPixelsPerNotch = 90;

// The first active target on `from`'s node or an ancestor that `accepts`.
template <class Test>
PointerTarget* FindUpward(const PointerTarget& from, Test accepts) {
  for (const Node* node = &from.GetNode(); node; node = node->Parent()) {
    for (PointerTarget* target : SceneWalk::PointerTargetsOf(*node)) {
      if (target->IsActive() && accepts(*target)) return target;
    }
  }
  return nullptr;
}

}  // namespace

PointerTarget* PointerRouter::TargetAt(Vec2 screen) {
  PointerTarget* target = UnguardedTargetAt(screen);
  if (TapGuard* guard = target ? TapGuard::Holding(*target) : nullptr) return guard;
  return target;
}

PointerTarget* PointerRouter::UnguardedTargetAt(Vec2 screen) {
  std::vector<PlacedNode> nodes;
  SceneWalk::Collect(SceneWalk::Wanted::PointerTargets, nodes);

  PointerTarget* nearMiss = nullptr;
  for (auto placed = nodes.rbegin(); placed != nodes.rend(); ++placed) {
    // A node scaled to zero along an axis has a zero cross product, and its transform has no
    // inverse for the next step.
    if (!placed->clip.Contains(screen) || Cross(placed->toScreen.xAxis, placed->toScreen.yAxis) == 0) continue;
    const Vec2 local = placed->toScreen.Inverse()(screen);
    const auto& targets = SceneWalk::PointerTargetsOf(*placed->node);
    for (auto entry = targets.rbegin(); entry != targets.rend(); ++entry) {
      PointerTarget* target = *entry;
      if (!target->IsActive() || dynamic_cast<TapGuard*>(target)) continue;  // a guard only holds back
      const Vec2 size = placed->rect.Size();
      const bool widens = target->minTouchSize != Vec2{};
      const Rect drawn{placed->rect.min - target->overhang.min, placed->rect.max + target->overhang.max};
      // A target 40 wide with a minTouchSize of 100 is a near miss for a touch 45 from its centre.
      // A plain panel hit below it then yields to it, but a target with a minTouchSize of its own
      // that is hit directly wins.
      if (drawn.Contains(local)) return nearMiss && !widens ? nearMiss : target;
      const Vec2 widened{std::max(size.x, target->minTouchSize.x), std::max(size.y, target->minTouchSize.y)};
      if (!nearMiss && Rect::Around(placed->rect.Centre(), widened).Contains(local)) nearMiss = target;
    }
  }
  return nearMiss;
}

void PointerRouter::Route(Input& input) {
  for (Touch& touch : input.touches) {
    Press& press = presses[touch.id];
    if (touch.phase == TouchPhase::Began) {
      press = {.start = touch.position, .pressed = TargetAt(touch.position)};
      touch.beganOverUI = static_cast<bool>(press.pressed);
    }
    const PointerEvent event{touch.position, touch.delta, Camera::Main().ScreenToWorld(touch.position),
                             touch.position - press.start};
    if (touch.phase == TouchPhase::Began) {
      if (press.pressed) press.pressed->OnPointerDown(event);
    } else if (touch.phase == TouchPhase::Ended) {
      // The record is emptied before the callbacks run, so nothing of this touch is left for a
      // later one with the same id.
      Release(std::exchange(press, {}), event);
    } else {
      Move(press, event);
    }
  }
  if (input.wheel != 0) RouteWheel(input);
}

void PointerRouter::Move(Press& press, const PointerEvent& event) {
  if (press.pressed && !press.dragged && event.travel.Length() > kDragThreshold * Camera::Main().ScreenSize().y) {
    // If nobody accepts, `dragged` stays null and the question is put again next frame, with the
    // travel so far. The press can still become a click.
    press.dragged = FindUpward(*press.pressed, [&](auto& target) { return target.TakesDrag(event.travel); });
    // Clearing `pressed` here keeps Release from sending a second up. A target that takes its own
    // drag stays pressed and gets its up on release, without a click.
    if (press.dragged && press.dragged != press.pressed) std::exchange(press.pressed, {})->OnPointerUp(event);
    if (press.dragged) press.dragged->OnBeginDrag(event);
  }
  if (press.dragged) press.dragged->OnDrag(event);
}

void PointerRouter::Release(const Press& press, const PointerEvent& event) {
  // Settled before OnPointerUp, whose handler may change what lies under the finger.
  const bool clicked = press.pressed && !press.dragged && TargetAt(event.screen) == press.pressed.Get();
  if (press.pressed) press.pressed->OnPointerUp(event);
  if (clicked && press.pressed) press.pressed->OnPointerClick(event);
  if (press.dragged) press.dragged->OnEndDrag(event);
}

void PointerRouter::RouteWheel(Input& input) {
  if (const PointerTarget* under = TargetAt(input.pointer)) {
    // OnWheel is itself the test, so asking a target also scrolls it, and the search ends at the
    // first that used the wheel.
    FindUpward(*under, [&](auto& target) { return target.OnWheel(input.wheel); });
  } else {
    input.wheelPinchLeft += input.wheel * kPinchPixelsPerNotch;
  }
}

}  // namespace zorvane
