// How a node of a canvas is sized and placed, and how it arranges its children. Templates set these through the
// modifiers of "engine/ui/view.h"; "engine/ui/layout.h" acts on them.
#pragma once

#include <optional>

#include "engine/math.h"

namespace zorvane {

struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  constexpr Vec2 Total() const { return {left + right, top + bottom}; }
  constexpr Rect Shrink(const Rect& rect) const { return {rect.min + Vec2{left, bottom}, rect.max - Vec2{right, top}}; }
};

enum class Flow { Stack, Row, Column, Grid, ScrollX, ScrollY };

struct Box {
  static constexpr float kAuto = -1;
  static constexpr Vec2 kMiddle{0.5f, 0.5f};

  // The node itself.
  Vec2 size{kAuto, kAuto};  // an automatic side fits the content
  Vec2 minSize;
  std::optional<Vec2> anchor;    // where in its place it sits; unset: the parent's `align`
  std::optional<Vec2> ownPoint;  // which of its points sits there; unset: the same fraction, so edges meet
  bool stretch[2] = {};          // takes the whole of its place on that axis
  float grow = 0;                // its share of the room left over in a row or column
  bool floating = false;         // placed over the whole parent, outside its flow, padding and size
  Insets margin;

  // Its children.
  Flow flow = Flow::Stack;
  Vec2 gap;
  Insets padding;
  Vec2 align = kMiddle;
  int columns = 1;
};

}  // namespace zorvane
