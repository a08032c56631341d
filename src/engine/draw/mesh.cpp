#include "engine/draw/mesh.h"

#include <cmath>
#include <span>

namespace zorvane {
namespace {

// The area of the part of the triangle inside `clip`, which is what the rasteriser fills of it.
double ClippedArea(Vec2 a, Vec2 b, Vec2 c, const Rect& clip) {
  std::vector<Vec2> polygon = {a, b, c};
  std::vector<Vec2> next;
  const auto cut = [&](auto inside, auto crossing) {
    next.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const Vec2 from = polygon[i];
      const Vec2 to = polygon[(i + 1) % polygon.size()];
      if (inside(from)) next.push_back(from);
      if (inside(from) != inside(to)) next.push_back(crossing(from, to));
    }
    polygon.swap(next);
  };
  const auto atX = [](float x) {
    return [x](Vec2 from, Vec2 to) { return Vec2{x, from.y + (to.y - from.y) * (x - from.x) / (to.x - from.x)}; };
  };
  const auto atY = [](float y) {
    return [y](Vec2 from, Vec2 to) { return Vec2{from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y), y}; };
  };
  cut([&](Vec2 p) { return p.x >= clip.min.x; }, atX(clip.min.x));
  cut([&](Vec2 p) { return p.x <= clip.max.x; }, atX(clip.max.x));
  cut([&](Vec2 p) { return p.y >= clip.min.y; }, atY(clip.min.y));
  cut([&](Vec2 p) { return p.y <= clip.max.y; }, atY(clip.max.y));
  double area = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
  return std::abs(area) / 2;
}

// Whether the rectangles, lowest first, together cover `whole`: in each slab between two of their sides, those that
// span the slab must leave no gap from its bottom to its top.
bool CoverAll(std::span<const Rect> rects, const Rect& whole, std::vector<float>& sides) {
  sides.assign({whole.min.x, whole.max.x});
  for (const Rect& rect : rects) {
    if (rect.min.x > whole.min.x && rect.min.x < whole.max.x) sides.push_back(rect.min.x);
    if (rect.max.x > whole.min.x && rect.max.x < whole.max.x) sides.push_back(rect.max.x);
  }
  std::sort(sides.begin(), sides.end());
  sides.erase(std::unique(sides.begin(), sides.end()), sides.end());
  for (std::size_t i = 0; i + 1 < sides.size(); ++i) {
    float reached = whole.min.y;
    for (const Rect& rect : rects) {
      if (rect.min.y > reached) break;
      if (rect.min.x <= sides[i] && rect.max.x >= sides[i + 1]) reached = std::max(reached, rect.max.y);
    }
    if (reached < whole.max.y) return false;
  }
  return true;
}

}  // namespace

void Mesh::SkipHidden(Vec2 target) {
  // Only rectangles of some size are worth the search; leaving out the others only draws a little more.
  const Rect whole{{}, target};
  const float least = target.x * target.y / 1024;
  std::vector<std::pair<Rect, Place>> large;
  for (const Cover& cover : covers) {
    const Rect rect = cover.rect.Intersection(whole);
    if (rect.Width() > 0 && rect.Height() > 0 && rect.Width() * rect.Height() >= least)
      large.emplace_back(rect, cover.from);
  }
  // Those from a place on cover all as long as those from any later place do.
  std::vector<Rect> rects;
  std::vector<float> sides;
  const auto coveredFrom = [&](std::size_t first) {
    rects.clear();
    for (std::size_t i = first; i < large.size(); ++i) rects.push_back(large[i].first);
    std::sort(rects.begin(), rects.end(), [](const Rect& a, const Rect& b) { return a.min.y < b.min.y; });
    return CoverAll(rects, whole, sides);
  };
  if (large.empty() || !coveredFrom(0)) return;
  std::size_t low = 0;              // covered from here
  std::size_t high = large.size();  // not from here
  while (high - low > 1) {
    const std::size_t middle = (low + high) / 2;
    (coveredFrom(middle) ? low : high) = middle;
  }
  start = large[low].second;
  clears = false;
}

double Mesh::FilledArea(Vec2 target) const {
  const Rect whole{{}, target};
  double area = clears ? whole.Width() * whole.Height() : 0;
  for (int b = start.batch; b < std::ssize(batches); ++b) {
    const Batch& batch = batches[b];
    const int indexEnd = b + 1 == std::ssize(batches) ? static_cast<int>(indices.size()) : batches[b + 1].firstIndex;
    const Rect clip = batch.style.clip.Intersection(whole);
    if (clip.Width() <= 0 || clip.Height() <= 0) continue;
    const auto at = [&](int i) { return vertices[batch.firstVertex + indices[i]].position; };
    for (int i = b == start.batch ? start.index : batch.firstIndex; i + 2 < indexEnd; i += 3)
      area += ClippedArea(at(i), at(i + 1), at(i + 2), clip);
  }
  return area;
}

}  // namespace zorvane
