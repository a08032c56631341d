/*
 * Cuts a convex polygon by a rectangle's four sides in turn, each pass working on the corners that
 * the last one left, and finds a signed area from cross products summed round the outline.
 */
#include "engine/draw/polygon.h"

#include <algorithm>
#include <array>

namespace zorvane {

int CutToRect(std::span<const Vec2> polygon, const Rect& rect, std::span<Vec2> out) {
  std::array<Vec2, kMostPolygonCorners> from;
  std::array<Vec2, kMostPolygonCorners> to;
  // Keeps four places free, as each of the four cuts can add a corner.
  int count = static_cast<int>(std::min<std::size_t>(polygon.size(), kMostPolygonCorners - 4));
  std::copy_n(polygon.begin(), count, from.begin());
  // Each side of the rectangle in turn cuts off what lies beyond it.
  const auto cut = [&](auto inside, auto crossing) {
    int kept = 0;
    for (int i = 0; i < count; ++i) {
      const Vec2 a = from[i];
      const Vec2 b = from[(i + 1) % count];
      if (inside(a)) to[kept++] = a;
      // The ends lie on different sides here, so the divisor in `crossing` is not zero: from x = 2
      // to 6, a side at 3 is met (3 - 2) / (6 - 2), a quarter, of the way along.
      if (inside(a) != inside(b)) to[kept++] = crossing(a, b);
    }
    from = to;
    count = kept;
  };
  const auto atX = [](float x) {
    return [x](Vec2 a, Vec2 b) { return Vec2{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
  };
  const auto atY = [](float y) {
    return [y](Vec2 a, Vec2 b) { return Vec2{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
  };
  cut([&](Vec2 p) { return p.x >= rect.min.x; }, atX(rect.min.x));
  cut([&](Vec2 p) { return p.x <= rect.max.x; }, atX(rect.max.x));
  cut([&](Vec2 p) { return p.y >= rect.min.y; }, atY(rect.min.y));
  cut([&](Vec2 p) { return p.y <= rect.max.y; }, atY(rect.max.y));
  if (count < 3) return 0;
  count = std::min(count, static_cast<int>(out.size()));
  std::copy_n(from.begin(), count, out.begin());
  return count;
}

float SignedArea(std::span<const Vec2> polygon) {
  float twice = 0;
  // The remainder joins the last corner to the first.
  for (std::size_t i = 0; i < polygon.size(); ++i) twice += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
  return twice / 2;
}

}  // namespace zorvane
