/*
 * Measures the canvas with unlimited width, then hands out rectangles from the top down. Arrange
 * picks the method for a node's flow and recurses through Place, which measures each child again
 * for the room it really got. Share and MeasureCell serve both halves, so a line or grid is
 * arranged by the rules by which it was measured. Measurements are kept on the nodes for the
 * length of one Run.
 */
#include "engine/ui/layout.h"

#include <numeric>

#include "engine/draw/graphic.h"

namespace zorvane {
namespace {

constexpr float kUnlimited = 1e6f;
constexpr int kX = 0;
constexpr int kY = 1;

// Stamps each node's measurement, so that those from the Run before no longer match.
unsigned pass = 0;

Vec2 Max(Vec2 a, Vec2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
float Gaps(float gap, std::size_t count) { return count > 1 ? gap * static_cast<float>(count - 1) : 0; }
float Sum(const std::vector<float>& values) { return std::accumulate(values.begin(), values.end(), 0.f); }
// Rounds up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows. The columns must not be 0.
int RowsOf(const Box& grid, std::size_t cells) { return (static_cast<int>(cells) + grid.columns - 1) / grid.columns; }

}  // namespace

void Layout::Run(Node& canvas) {
  ++pass;
  Arrange(canvas, Measure(canvas, kUnlimited));
}

Layout::Nodes Layout::FlowOf(const Node& node) {
  Nodes flow;
  for (const auto& child : node.children) {
    if (child->activeSelf && !child->box.floating && child->canvas != CanvasKind::Screen) flow.push_back(child.get());
  }
  return flow;
}

Vec2 Layout::Measure(Node& node, float maxWidth) {
  const Box& box = node.box;
  if (box.size.x >= 0 && box.size.y >= 0) return box.size;
  // A negative side means automatic. A fixed width replaces the offer, so differing offers meet
  // the same stored measurement.
  if (box.size.x >= 0) maxWidth = box.size.x;
  if (node.measured.pass == pass && node.measured.maxWidth == maxWidth) return node.measured.size;

  Vec2 size = MeasureFlow(node, std::max(maxWidth - box.padding.Total().x, 0.f)) + box.padding.Total();
  for (const Graphic* graphic : node.graphics) size = Max(size, graphic->Measure(maxWidth));
  size = Max(size, box.minSize);
  for (const int axis : {kX, kY}) {
    if (box.size[axis] >= 0) size[axis] = box.size[axis];
  }
  node.measured = {pass, maxWidth, size};
  return size;
}

Vec2 Layout::MeasureWithMargin(Node& node, float maxWidth) {
  const Vec2 margin = node.box.margin.Total();
  return Measure(node, std::max(maxWidth - margin.x, 0.f)) + margin;
}

Vec2 Layout::MeasureFlow(const Node& node, float maxWidth) {
  if (node.children.empty()) return {};
  const Box& box = node.box;
  const Nodes items = FlowOf(node);
  Vec2 size;
  switch (box.flow) {
    case Flow::Stack:
      for (Node* item : items) size = Max(size, MeasureWithMargin(*item, maxWidth));
      break;
    case Flow::Row: {
      // Heights depend on the widths that the items end up with, so the widths are shared out
      // first.
      const auto widths = Share(node, items, kX, {maxWidth, kUnlimited}, false);
      for (std::size_t i = 0; i < items.size(); ++i) size = Max(size, MeasureWithMargin(*items[i], widths[i]));
      size.x = Sum(widths) + Gaps(box.gap.x, items.size());
      break;
    }
    case Flow::Column:
      size.y = Gaps(box.gap.y, items.size());
      for (Node* item : items) {
        const Vec2 wanted = MeasureWithMargin(*item, maxWidth);
        size = {std::max(size.x, wanted.x), size.y + wanted.y};
      }
      break;
    case Flow::Grid: {
      const Vec2 cell = MeasureCell(node, items, maxWidth);
      const int columns = std::min(box.columns, static_cast<int>(items.size()));
      const int rows = RowsOf(box, items.size());
      size = cell * Vec2{columns, rows} + Vec2{Gaps(box.gap.x, columns), Gaps(box.gap.y, rows)};
      break;
    }
    // Along its axis a scroll view asks for nothing: it takes the room that it is given.
    case Flow::ScrollX:
      for (Node* item : items) size.y = std::max(size.y, MeasureWithMargin(*item, kUnlimited).y);
      break;
    case Flow::ScrollY:
      for (Node* item : items) size.x = std::max(size.x, MeasureWithMargin(*item, maxWidth).x);
      break;
  }
  return size;
}

Vec2 Layout::MeasureCell(const Node& grid, const Nodes& cells, float maxWidth) {
  // For a width of 320, a gap of 10 and 3 columns this is (320 - 20) / 3 = 100.
  const float widest = (maxWidth - Gaps(grid.box.gap.x, grid.box.columns)) / grid.box.columns;
  Vec2 size;
  for (Node* cell : cells) {
    size = Max(size, MeasureWithMargin(*cell, widest));
    // Under an unlimited offer a stretched cell would claim its share of a million. The test is
    // against half of that because margins and padding may already have been taken off.
    if (cell->box.stretch[kX] && maxWidth < kUnlimited / 2) size.x = std::max(size.x, widest);
  }
  return size;
}

// The lengths of a row's or column's items. Growing items split what the others leave; a row that is too long takes
// the excess from its items of automatic width, whose texts then shrink or wrap.
std::vector<float> Layout::Share(const Node& line, const Nodes& items, int axis, Vec2 room, bool stretches) {
  std::vector<float> lengths;
  for (Node* item : items) lengths.push_back(MeasureWithMargin(*item, room.x)[axis]);
  const float available = room[axis] - Gaps(line.box.gap[axis], items.size());
  // Arranging sets stretches, since growing items must then fill the line; in measuring, items
  // that fit keep their own lengths.
  if (!stretches && Sum(lengths) <= available) return lengths;

  float shares = 0;
  float taken = 0;
  float yielding = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Box& box = items[i]->box;
    shares += box.grow;
    if (box.grow > 0) continue;
    taken += lengths[i];
    // Only widths yield. In a column this stays 0, and items that are too long together run over
    // the end.
    if (axis == kX && box.size.x < 0) yielding += lengths[i];
  }
  const float spare = available - taken;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Box& box = items[i]->box;
    if (box.grow > 0) {
      // A spare 120 with grow 1 and 2 gives 40 and 80. The measured lengths of growing items play
      // no part.
      lengths[i] = std::max(spare, 0.f) * box.grow / shares;
    } else if (spare < 0 && yielding > 0 && box.size.x < 0) {
      // With 300 available, a fixed 100 and two automatic items of 150, spare is -100 and yielding
      // 300, so both shrink by a third to 100.
      lengths[i] *= std::max(1 + spare / yielding, 0.f);
    }
  }
  return lengths;
}

void Layout::Arrange(Node& node, Vec2 size) {
  node.layoutDirty = false;
  node.placedSize = size;
  if (node.children.empty()) return;

  const Box& box = node.box;
  const Rect inner = box.padding.Shrink(node.PlacedRect());
  switch (box.flow) {
    case Flow::Stack:
      for (Node* item : FlowOf(node)) Place(*item, inner, box.align);
      break;
    case Flow::Row:
    case Flow::Column:
      ArrangeLine(node, inner, box.flow == Flow::Row ? kX : kY);
      break;
    case Flow::Grid:
      ArrangeGrid(node, inner);
      break;
    case Flow::ScrollX:
    case Flow::ScrollY:
      ArrangeScrolled(node, inner, box.flow == Flow::ScrollX ? kX : kY);
      break;
  }

  // A hidden child takes no room, but code may still ask where it would be: to fly something to it, say.
  for (const auto& child : node.children) {
    if (child->canvas == CanvasKind::Screen) continue;
    if (child->box.floating) {
      // Floating children are placed in the whole rectangle and ignore the padding.
      Place(*child, node.PlacedRect(), Box::kMiddle);
    } else if (!child->activeSelf && box.flow == Flow::Stack) {
      Place(*child, inner, box.align);
    }
  }
}

void Layout::ArrangeLine(const Node& line, const Rect& inner, int axis) {
  const Box& box = line.box;
  const Nodes items = FlowOf(line);
  const auto lengths = Share(line, items, axis, inner.Size(), true);
  // With room from 0 to 100, a total of 60 and align 0.5, a row starts at 20 and moves up to 80,
  // while a column starts at 80 and moves down to 20.
  const float total = Sum(lengths) + Gaps(box.gap[axis], items.size());
  // Rows run to the right and columns downward.
  float cursor = inner.min[axis] + (inner.Size()[axis] - total) * box.align[axis] + (axis == kY ? total : 0);
  for (std::size_t i = 0; i < items.size(); ++i) {
    Rect place = inner;
    place.min[axis] = axis == kX ? cursor : cursor - lengths[i];
    place.max[axis] = place.min[axis] + lengths[i];
    // A growing item fills its share; otherwise Place would give it only its measured size there.
    Place(*items[i], place, box.align, items[i]->box.grow > 0 ? axis : -1);
    cursor += (lengths[i] + box.gap[axis]) * (axis == kX ? 1 : -1);
  }
}

void Layout::ArrangeGrid(const Node& grid, const Rect& inner) {
  const Box& box = grid.box;
  const Nodes cells = FlowOf(grid);
  const Vec2 cell = MeasureCell(grid, cells, inner.Width());
  const Vec2 pitch = cell + box.gap;
  const Vec2 total = pitch * Vec2{std::min<int>(box.columns, cells.size()), RowsOf(box, cells.size())} - box.gap;
  const Vec2 topLeft = inner.min + (inner.Size() - total) * box.align + Vec2{0, total.y};
  for (int i = 0; i < std::ssize(cells); ++i) {
    // In 3 columns, i = 4 is column 1 of row 1. Rows count downward, hence the minus; taking off
    // cell.y leads from a cell's top to its lower corner.
    const Vec2 corner = topLeft + pitch * Vec2{i % box.columns, -(i / box.columns)} - Vec2{0, cell.y};
    Place(*cells[i], {corner, corner + cell}, Box::kMiddle);
  }
}

void Layout::ArrangeScrolled(const Node& scroll, const Rect& inner, int axis) {
  for (Node* content : FlowOf(scroll)) {
    // The content keeps its full length, from the left or the top, and may reach beyond the view.
    const float length = MeasureWithMargin(*content, axis == kX ? kUnlimited : inner.Width())[axis];
    Rect place = inner;
    if (axis == kX) {
      place.max.x = place.min.x + length;
    } else {
      place.min.y = place.max.y - length;
    }
    Place(*content, place, Box::kMiddle, 1 - axis);
  }
}

void Layout::Place(Node& child, Rect place, Vec2 align, int filledAxis) {
  const Box& box = child.box;
  place = box.margin.Shrink(place);
  const Vec2 room = Max(place.Size(), {});
  // What floats may be wider than its parent, as the tag under a small button is.
  Vec2 size = Measure(child, box.floating && !box.stretch[kX] ? kUnlimited : room.x);
  for (const int axis : {kX, kY}) {
    if (box.stretch[axis] || axis == filledAxis) size[axis] = room[axis];
  }
  // The child's own point comes to lie on the anchor, by default at the same fraction of both.
  // With a place from 0 to 100, anchor 0.5, size 40 and pivot 0, placedAt is 50 + 40 * (0 - 0.5) =
  // 30.
  const Vec2 anchor = box.anchor.value_or(align);
  child.placedAt = place.At(anchor) + size * (child.pivot - box.ownPoint.value_or(anchor));
  Arrange(child, size);
}

}  // namespace zorvane
