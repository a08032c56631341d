// The base of components that draw something into their node's rectangle. A node may have several; they are drawn in
// the order in which they were added, below the node's children.
#pragma once

#include "engine/core/component.h"
#include "engine/math.h"

namespace zorvane {

class Painter;

class Graphic : public Component {
 public:
  Color color;

  // Must not change the game: a frame may be drawn twice, or not at all.
  virtual void Draw(Painter& painter, const Rect& rect) const = 0;
  // Whether it draws nothing while the rectangle is out of sight, so that the walk can leave its node out then.
  virtual bool KeepsWithin() const { return false; }
  // Whether Draw reads nothing but its own node and graphic and draws only pictures and shapes, no text, so that it
  // can run on another thread beside the Draw of other such graphics. Shapes drawn there are traced afresh.
  virtual bool DrawsOnAnyThread() const { return false; }
  // The size it would like on a canvas, given at most that width.
  virtual Vec2 Measure([[maybe_unused]] float maxWidth) const { return {}; }
};

}  // namespace zorvane
