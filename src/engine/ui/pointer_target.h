// The base of components that take the pointer within their node's rectangle. The topmost one under a finger gets it.
// By itself it only keeps touches from what lies below, which is all that a panel or a backdrop needs.
#pragma once

#include "engine/core/component.h"
#include "engine/math.h"

namespace zorvane {

struct PointerEvent {
  Vec2 screen;
  Vec2 screenDelta;  // since the last frame
  Vec2 world;
  Vec2 travel;  // in screen pixels, since the press
};

class PointerTarget : public Component {
 public:
  // A smaller rectangle is widened to this, in the node's units, where that takes nothing from another such target.
  Vec2 minTouchSize;
  // How far its drawing reaches beyond the rectangle, in the node's units, to the left and below (min) and to the right
  // and above (max). It takes the pointer there too.
  Rect overhang;

  virtual void OnPointerDown(const PointerEvent&) {}
  // Follows every down: on release, or as soon as something else takes the drag.
  virtual void OnPointerUp(const PointerEvent&) {}
  // Follows an up over the target that was pressed.
  virtual void OnPointerClick(const PointerEvent&) {}

  // Once a finger has travelled a little, the pressed target and then its ancestors are asked in turn. So a list that
  // scrolls one way can lie inside one that scrolls the other.
  virtual bool TakesDrag([[maybe_unused]] Vec2 travel) const { return false; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

  // Returns whether it used the wheel; if not, its ancestors are asked.
  virtual bool OnWheel([[maybe_unused]] float notches) { return false; }
};

}  // namespace zorvane
