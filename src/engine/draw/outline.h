// Where a picture shows anything: a convex outline of a few corners around every texel that is not wholly clear, as
// far out as filtering carries it. A picture drawn only within it fills the pixels that it changes and no others, and
// most pictures with transparency leave a good part of their rectangle clear.
#pragma once

#include <array>

#include "engine/draw/bitmap.h"

namespace zorvane {

struct Outline {
  static constexpr int kMostCorners = 8;
  // What it leaves of a rectangle has at most this many.
  static constexpr int kMostCornersWithin = kMostCorners + 4;

  // Whether anything shows, and where, in fractions of the picture from its bottom left, counter-clockwise: all of it
  // may where no corners are given.
  bool shows = true;
  int count = 0;
  std::array<Vec2, kMostCorners> corners{};

  // Of a level as stored, with its border of one texel; `exactSize` is the picture's size in the level's texels.
  static Outline Of(const Bitmap& bordered, Vec2 exactSize);
  bool IsWhole() const { return shows && count == 0; }
  // The corners, in order round it, of what it leaves of `part` (fractions from the bottom left), and their count:
  // none where nothing of that part shows.
  int Within(const Rect& part, std::array<Vec2, kMostCornersWithin>& within) const;
};

}  // namespace zorvane
