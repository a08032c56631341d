#include "engine/draw/mesh.h"

#include <algorithm>
#include <cmath>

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

}  // namespace

void Mesh::SkipHidden(Vec2 target) {
  // Only rectangles of some size are worth the search; leaving out the others only draws a little more.
  const Rect whole{{}, target};
  const float wholeArea = target.x * target.y;
  struct Large {
    Rect rect;
    std::size_t order;  // in the list of covers
  };
  std::vector<Large> large;
  std::vector<float> sides = {whole.min.x, whole.max.x};
  for (std::size_t i = 0; i < covers.size(); ++i) {
    const Rect rect = covers[i].rect.Intersection(whole);
    if (rect.Width() <= 0 || rect.Height() <= 0 || rect.Width() * rect.Height() < wholeArea / 1024) continue;
    large.push_back({rect, i});
    sides.push_back(rect.min.x);
    sides.push_back(rect.max.x);
  }
  if (large.empty()) return;
  // The area of those from each cover on, which must be at least the target's for them to cover it.
  std::vector<double> areaFrom(covers.size() + 1);
  for (auto cover = large.rbegin(); cover != large.rend(); ++cover)
    areaFrom[cover->order] = double(cover->rect.Width()) * cover->rect.Height();
  for (std::size_t i = covers.size(); i-- > 0;) areaFrom[i] += areaFrom[i + 1];
  std::sort(large.begin(), large.end(), [](const Large& a, const Large& b) { return a.rect.min.y < b.rect.min.y; });
  std::sort(sides.begin(), sides.end());
  sides.erase(std::unique(sides.begin(), sides.end()), sides.end());

  // Whether those from the cover `first` on cover the target: in each slab between two sides of theirs (or of others),
  // the ones that span it, from the lowest up, must leave no gap.
  const auto coveredFrom = [&](std::size_t first) {
    if (areaFrom[first] < wholeArea) return false;
    for (std::size_t i = 0; i + 1 < sides.size(); ++i) {
      if (sides[i] < whole.min.x || sides[i + 1] > whole.max.x) continue;
      float reached = whole.min.y;
      for (const Large& cover : large) {
        if (cover.rect.min.y > reached) break;
        if (cover.order >= first && cover.rect.min.x <= sides[i] && cover.rect.max.x >= sides[i + 1])
          reached = std::max(reached, cover.rect.max.y);
      }
      if (reached < whole.max.y) return false;
    }
    return true;
  };
  // Those from a cover on cover the target as long as those from any later one do.
  if (!coveredFrom(0)) return;
  std::size_t low = 0;               // covered from here
  std::size_t high = covers.size();  // not from here
  while (high - low > 1) {
    const std::size_t middle = (low + high) / 2;
    (coveredFrom(middle) ? low : high) = middle;
  }
  start = covers[low].from;
  clears = false;
}

void Mesh::CutHidden(Vec2 target) {
  const auto later = [](Place a, Place b) { return a.batch != b.batch ? a.batch > b.batch : a.index > b.index; };
  const float smallest = target.x * target.y / 1024;
  for (const Piece& piece : pieces) {
    if (later(start, piece.at)) continue;
    Vertex* const corners = &vertices[piece.firstVertex];
    Rect rect{corners[0].position, corners[0].position};
    for (int i = 1; i < 4; ++i) rect = rect.Including(corners[i].position);
    const Rect before = rect;
    // Along one axis: whether the cover reaches past both ends of the piece, or to the edge of the target.
    const auto spans = [](float low, float high, float from, float to, float edge) {
      return (low < from || low <= 0) && (high > to || high >= edge);
    };
    // Cuts [from, to] from whichever end the cover [low, high] hides, keeping what it does not fill for sure.
    const auto cut = [](float low, float high, float& from, float& to, float edge) {
      if ((low < from || low <= 0) && high > from) from = std::max(from, std::floor(high));
      if ((high > to || high >= edge) && low < to) to = std::min(to, std::ceil(low));
    };
    for (const Cover& cover : covers) {
      const Rect& hider = cover.rect;
      if (!later(cover.from, piece.at) || hider.Width() * hider.Height() < smallest) continue;
      if (spans(hider.min.x, hider.max.x, rect.min.x, rect.max.x, target.x))
        cut(hider.min.y, hider.max.y, rect.min.y, rect.max.y, target.y);
      else if (spans(hider.min.y, hider.max.y, rect.min.y, rect.max.y, target.y))
        cut(hider.min.x, hider.max.x, rect.min.x, rect.max.x, target.x);
      if (rect.min.x >= rect.max.x || rect.min.y >= rect.max.y) break;
    }
    if (rect == before) continue;
    if (rect.min.x >= rect.max.x || rect.min.y >= rect.max.y) rect = {rect.min, rect.min};
    // Each corner moves along its sides; its texture coordinates follow, as they change evenly over the piece.
    Vertex old[4];
    std::copy_n(corners, 4, old);
    for (int i = 0; i < 4; ++i) {
      const Vertex& here = old[i];
      const Vec2 moved{std::clamp(here.position.x, rect.min.x, rect.max.x),
                       std::clamp(here.position.y, rect.min.y, rect.max.y)};
      Vec2 uv = here.uv;
      for (const Vertex& other : old) {
        if (other.position.y == here.position.y && other.position.x != here.position.x)
          uv = uv + (other.uv - here.uv) * ((moved.x - here.position.x) / (other.position.x - here.position.x));
        if (other.position.x == here.position.x && other.position.y != here.position.y)
          uv = uv + (other.uv - here.uv) * ((moved.y - here.position.y) / (other.position.y - here.position.y));
      }
      corners[i].position = moved;
      corners[i].uv = uv;
    }
  }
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
