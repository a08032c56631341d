// Sizes and places the nodes of a canvas from their boxes, in two passes: each node is measured for the width on offer,
// then given its rectangle. It runs by itself whenever a changed canvas is drawn, touched or asked for a position.
#pragma once

#include <vector>

#include "engine/core/node.h"

namespace zorvane {

class Layout {
 public:
  static void Run(Node& canvas);

 private:
  using Nodes = std::vector<Node*>;

  static Nodes FlowOf(const Node& node);
  static Vec2 Measure(Node& node, float maxWidth);
  static Vec2 MeasureWithMargin(Node& node, float maxWidth);
  static Vec2 MeasureFlow(const Node& node, float maxWidth);
  static Vec2 MeasureCell(const Node& grid, const Nodes& cells, float maxWidth);
  static std::vector<float> Share(const Node& line, const Nodes& items, int axis, Vec2 room, bool stretches);

  static void Arrange(Node& node, Vec2 size);
  static void ArrangeLine(const Node& line, const Rect& inner, int axis);
  static void ArrangeGrid(const Node& grid, const Rect& inner);
  static void ArrangeScrolled(const Node& scroll, const Rect& inner, int axis);
  static void Place(Node& child, Rect place, Vec2 align, int filledAxis = -1);
};

}  // namespace zorvane
