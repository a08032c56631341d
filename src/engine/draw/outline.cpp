#include "engine/draw/outline.h"

#include <algorithm>
#include <vector>

#include "engine/draw/polygon.h"

namespace zorvane {
namespace {

// Bilinear filtering reads a texel for half a texel beyond its square on every side; a little more is kept for what
// rounding does on the way.
constexpr float kReach = 0.5f + 1.f / 16;
// An outline that leaves out less than this of the picture is not worth its corners.
constexpr double kLeastLeftOut = 0.03;

bool Shows(Pixel p) { return (p.r | p.g | p.b | p.a) != 0; }

struct Point {
  double x;
  double y;
};

double Cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Counter-clockwise, from points sorted from the left and then from the bottom up.
std::vector<Point> Hull(const std::vector<Point>& points) {
  std::vector<Point> hull(2 * points.size());
  std::size_t k = 0;
  for (const Point p : points) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  hull.resize(k > 1 ? k - 1 : k);
  return hull;
}

// Fewer corners, each step taking the side whose neighbours, drawn on until they meet, add the least: the outline
// only grows, and stays convex.
void Simplify(std::vector<Point>& polygon, std::size_t most) {
  while (polygon.size() > most) {
    const std::size_t n = polygon.size();
    double least = 0;
    std::size_t best = n;
    Point meeting{};
    for (std::size_t i = 0; i < n; ++i) {
      const Point before = polygon[(i + n - 1) % n];
      const Point from = polygon[i];
      const Point to = polygon[(i + 1) % n];
      const Point after = polygon[(i + 2) % n];
      const Point in{from.x - before.x, from.y - before.y};
      const Point out{after.x - to.x, after.y - to.y};
      const double turn = in.x * out.y - in.y * out.x;
      if (turn <= 1e-12) continue;  // they would never meet beyond the side
      const double t = ((to.x - from.x) * out.y - (to.y - from.y) * out.x) / turn;
      const Point at{from.x + in.x * t, from.y + in.y * t};
      const double added = Cross(from, at, to) < 0 ? -Cross(from, at, to) / 2 : Cross(from, at, to) / 2;
      if (best == n || added < least) {
        least = added;
        best = i;
        meeting = at;
      }
    }
    if (best == n) return;
    polygon[best] = meeting;
    polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>((best + 1) % n));
  }
}

}  // namespace

Outline Outline::Of(const Bitmap& bordered, Vec2 exactSize) {
  const int width = bordered.width - 2;
  const int height = bordered.height - 2;
  if (width <= 0 || height <= 0 || exactSize.x <= 0 || exactSize.y <= 0) return {};
  // The corners of what the first and last texel of each row reach, in fractions.
  std::vector<Point> points;
  for (int row = height - 1; row >= 0; --row) {
    const Pixel* pixels = &bordered.pixels[static_cast<std::size_t>(row + 1) * bordered.width + 1];
    int left = 0;
    while (left < width && !Shows(pixels[left])) ++left;
    if (left == width) continue;
    int right = width - 1;
    while (!Shows(pixels[right])) --right;
    const double x0 = (left - kReach) / exactSize.x;
    const double x1 = (right + 1 + kReach) / exactSize.x;
    const double y0 = 1 - (row + 1 + kReach) / exactSize.y;
    const double y1 = 1 - (row - kReach) / exactSize.y;
    for (const Point p : {Point{x0, y0}, Point{x1, y0}, Point{x0, y1}, Point{x1, y1}}) points.push_back(p);
  }
  if (points.empty()) return {.shows = false};
  std::sort(points.begin(), points.end(), [](Point a, Point b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  std::vector<Point> hull = Hull(points);
  Simplify(hull, kMostCorners);
  Outline outline;
  // What lies beyond the picture is never drawn: only what it leaves of the rectangle counts.
  std::array<Vec2, kMostCornersWithin> within;
  outline.count = static_cast<int>(hull.size());
  for (std::size_t i = 0; i < hull.size(); ++i)
    outline.corners[i] = {static_cast<float>(hull[i].x), static_cast<float>(hull[i].y)};
  const int left = outline.Within({{0, 0}, {1, 1}}, within);
  if (hull.size() < 3 || SignedArea(std::span(within.data(), left)) > 1 - kLeastLeftOut) return {};
  return outline;
}

int Outline::Within(const Rect& part, std::array<Vec2, kMostCornersWithin>& within) const {
  if (!shows) return 0;
  within[0] = part.min;
  within[1] = {part.max.x, part.min.y};
  within[2] = part.max;
  within[3] = {part.min.x, part.max.y};
  if (count == 0) return 4;
  return CutToRect(std::span(corners.data(), count), part, within);
}

}  // namespace zorvane
