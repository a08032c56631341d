// Graphics that are drawn from geometry, and so are sharp at any size.
#pragma once

#include <functional>
#include <optional>

#include "engine/draw/graphic.h"

namespace zorvane {

// A radius that makes a pill of any rectangle, and a disc of a square.
inline constexpr float kRound = 1e5f;

struct ShapeStyle {
  Color color;
  float radius = 0;
  std::optional<Color> bottom;  // blends from `color` at the top to this
  float outline = 0;            // its width, inside the rectangle
  Color outlineColor = kBlack;
};

// A rounded rectangle. `color` is its fill.
class Shape : public Graphic {
 public:
  explicit Shape(const ShapeStyle& style);
  void Draw(Painter& painter, const Rect& rect) const override;
  bool DrawsOnAnyThread() const override { return true; }

  float radius;
  std::optional<Color> bottom;
  float outline;
  Color outlineColor;
};

// Draws whatever its function paints. The function is given the graphic's `color` to use as it likes.
class Drawing : public Graphic {
 public:
  using Function = std::function<void(Painter& painter, const Rect& rect, Color color)>;
  // A function that reads nothing but what it is given and what it holds, and paints only shapes and pictures, can be
  // called on any thread.
  enum class Reads { Anything, OnlyWhatItIsGiven };

  explicit Drawing(Function function, Reads reads = Reads::Anything) : function(std::move(function)), reads(reads) {}
  void Draw(Painter& painter, const Rect& rect) const override { function(painter, rect, color); }
  bool DrawsOnAnyThread() const override { return reads == Reads::OnlyWhatItIsGiven; }

 private:
  Function function;
  Reads reads;
};

}  // namespace zorvane
