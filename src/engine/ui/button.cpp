/*
 * Turns pointer events into onPress, onRelease and onClick, and eases depth between 0 for up and 1
 * for down, which ShowDepth applies to a pose.
 */
#include "engine/ui/button.h"

#include "engine/core/node.h"
#include "engine/core/time.h"

namespace zorvane {
namespace {

constexpr float kSinkSeconds = 0.06f;
constexpr float kRiseSeconds = 0.14f;
constexpr float kPressedScale = 0.94f;

}  // namespace

Button::Button() { minTouchSize = {kMinTouchSide, kMinTouchSide}; }

void Button::SetInteractable(bool value) {
  interactable = value;
  if (greysOut) GetNode().grey = !value;
}

void Button::Press() {
  // The exchange lets a finger and a key hold the same button with a single onPress.
  if (interactable && !std::exchange(pressed, true)) onPress.Fire();
}

void Button::Release() {
  // Does not ask for interactable, so a button disabled in mid-press still fires its onRelease.
  if (std::exchange(pressed, false)) onRelease.Fire();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (interactable) onClick.Fire();
}

void Button::OnDisable() {
  if (IsDestroyed()) return;
  Release();
  if (std::exchange(depth, 0) > 0) ShowDepth();
}

void Button::Update() {
  const float wanted = pressed && showsPress ? 1 : 0;
  if (depth == wanted) return;
  // The full way takes 0.06 seconds down and 0.14 back up.
  depth = MoveTowards(depth, wanted, Time::RealDelta() / (pressed ? kSinkSeconds : kRiseSeconds));
  ShowDepth();
}

void Button::ShowDepth() {
  if (Node* face = sinkDepth > 0 ? GetNode().Find(kFaceName) : nullptr) {
    face->pose.offset.y = -sinkDepth * depth;
  } else {
    GetNode().pose.scale = Vec2{1, 1} * Lerp(1, kPressedScale, depth);
  }
}

}  // namespace zorvane
