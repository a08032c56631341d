/*
 * Turns a queue of raw events into the state of one frame. BeginFrame ages what the last frame
 * left, then applies events in order until one has to wait; that one and those behind it stay
 * queued for the next frame. The queries read what it leaves.
 */
#include "engine/core/input.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/draw/camera.h"
#include "engine/ui/pointer_router.h"

namespace zorvane {
namespace {

// A notch of the wheel is paid out over several frames, so that it zooms as smoothly as fingers do.
constexpr float kWheelPinchShare = 0.25f;
// At or below this the rest is paid in one go, as shares alone would never reach zero.
constexpr float kSmallestWheelPinch = 0.5f;

}  // namespace

Input& Input::Current() { return World::Current().GetInput(); }

const Touch* Input::Pressed() const {
  return !touches.empty() && touches[0].phase == TouchPhase::Began ? &touches[0] : nullptr;
}

const Touch* Input::Released() const {
  return !touches.empty() && touches[0].phase == TouchPhase::Ended ? &touches[0] : nullptr;
}

bool Input::IsHeld() const { return !touches.empty() && touches[0].phase != TouchPhase::Ended; }

bool Input::IsPointerOverUI() const {
  return !touches.empty() && (touches[0].beganOverUI || PointerRouter::TargetAt(touches[0].position));
}

float Input::PinchDelta() const {
  if (touches.size() != 2) return wheelPinch;
  const Touch& a = touches[0];
  const Touch& b = touches[1];
  // Position less delta is where a finger was last frame, so fingers that go from 100 to 130
  // pixels apart give 30.
  return Distance(a.position, b.position) - Distance(a.position - a.delta, b.position - b.delta);
}

void Input::Push(InputEvent event) { queue.push_back(std::move(event)); }

void Input::BeginFrame() {
  std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  for (Touch& touch : touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = {};
  }
  wheel = 0;
  // With 8 left this pays 2, and the next frame 1.5 of the 6 that remain.
  wheelPinch = std::abs(wheelPinchLeft) > kSmallestWheelPinch ? wheelPinchLeft * kWheelPinchShare : wheelPinchLeft;
  wheelPinchLeft -= wheelPinch;
  pressedKeys.clear();
  releasedKeys.clear();
  typed.clear();

  while (!queue.empty() && Apply(queue.front())) queue.pop_front();
  if (!touches.empty()) pointer = touches[0].position;
}

bool Input::Apply(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::KeyDown:
      // Down, up and down again of one key take three frames, so that each change is seen.
      if (pressedKeys.contains(event.key) || releasedKeys.contains(event.key)) return false;
      heldKeys.insert(event.key);
      pressedKeys.insert(event.key);
      return true;
    case InputEvent::Kind::KeyUp:
      if (pressedKeys.contains(event.key)) return false;
      if (heldKeys.erase(event.key)) releasedKeys.insert(event.key);
      return true;
    case InputEvent::Kind::Text:
      typed += event.text;
      return true;
    case InputEvent::Kind::Wheel:
      wheel += event.notches;
      pointer = Camera::Main().WindowToScreen({event.x, event.y});
      return true;
    default:
      return ApplyTouch(event);
  }
}

bool Input::ApplyTouch(const InputEvent& event) {
  const Vec2 position = Camera::Main().WindowToScreen({event.x, event.y});
  const auto touch = std::find_if(touches.begin(), touches.end(), [&](auto& other) { return other.id == event.touch; });
  const bool isDown = event.kind == InputEvent::Kind::TouchDown;
  if (touch == touches.end()) {
    // A press outside the picture starts no touch, so its later moves and release end here too.
    const bool reachable = Camera::Main().WorldOnScreen().Contains(position);
    if (isDown && reachable) touches.push_back({.id = event.touch, .position = position});
    return true;
  }
  // A move right after the press waits as well, so Began is seen with no delta.
  if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;
  const bool isUp = event.kind == InputEvent::Kind::TouchUp;
  if (isUp && touch->phase == TouchPhase::Moved) return false;

  // Moves within a frame add up, and a release counts its own last step.
  touch->delta += position - touch->position;
  touch->position = position;
  if (isUp) {
    touch->phase = TouchPhase::Ended;
  } else if (touch->delta != Vec2{}) {
    touch->phase = TouchPhase::Moved;
  }
  return true;
}

}  // namespace zorvane
