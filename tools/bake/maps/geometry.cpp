/*
 * Does the plane geometry of the maps: rectangles, curves made of closely spaced points, and
 * random spots. The y axis points down, so a rectangle's top is its smaller y. Curves are plain
 * lists of points, and distances to them are taken point by point.
 */
#include "bake/maps/geometry.h"

#include <limits>

namespace zorvane::bake::maps {

Rect Rect::Around(Point centre, Point size) {
  return {centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2, centre.y + size.y / 2};
}

// `foot` is the middle of the bottom edge.
Rect Rect::Above(Point foot, Point size) { return Around({foot.x, foot.y - size.y / 2}, size); }

bool Rect::Contains(Point point) const {
  return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
}

// Rectangles that merely touch do not overlap, although `Contains` counts the edges as inside.
bool Rect::Overlaps(const Rect& other) const {
  return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
}

Rect Rect::Grown(double margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }

Rect Rect::Joined(const Rect& other) const {
  return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
          std::max(bottom, other.bottom)};
}

// Rectangles that do not meet give a result with left beyond right or top beyond bottom.
Rect Rect::Within(const Rect& limit) const {
  return {std::max(left, limit.left), std::max(top, limit.top), std::min(right, limit.right),
          std::min(bottom, limit.bottom)};
}

Point Rect::Nearest(Point point) const { return {std::clamp(point.x, left, right), std::clamp(point.y, top, bottom)}; }

Curve Spline(const std::vector<Point>& knots, bool closed) {
  const int count = static_cast<int>(knots.size());
  const auto knot = [&](int index) {
    // A closed curve wraps round, so index -1 is the last knot; an open one repeats its end knots.
    return knots[closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
  };
  Curve curve;
  for (int index = 0; index < (closed ? count : count - 1); ++index) {
    const Point a = knot(index - 1), b = knot(index), c = knot(index + 1), d = knot(index + 2);
    // At least one step, so two knots in the same place still give a point and no division by
    // zero.
    const int steps = static_cast<int>(Distance(b, c) / kCurveStep) + 1;
    for (int step = 0; step < steps; ++step) {
      // Catmull-Rom.
      const double t = static_cast<double>(step) / steps;
      const Point square = a * 2 - b * 5 + c * 4 - d;
      const Point cube = b * 3 - a - c * 3 + d;
      curve.push_back(b + ((c - a) + (square + cube * t) * t) * (t / 2));
    }
  }
  // Each stretch leaves out its end, which the next one starts with; only an open curve's last
  // knot is still to be added.
  if (!closed) curve.push_back(knots.back());
  return curve;
}

Curve Blob(Point centre, Point size, double wobble, double phase) {
  constexpr int kPoints = 96;
  constexpr double kPlumpness = 0.82;
  // A power below 1 pushes the sides out: at 45 degrees 0.71 becomes 0.75. The sign is put back
  // afterwards, as a negative base would give NaN.
  const auto plump = [](double value) { return std::copysign(std::pow(std::abs(value), kPlumpness), value); };
  Curve curve;
  for (int index = 0; index < kPoints; ++index) {
    const double angle = 2 * kPi * index / kPoints;
    // Whole numbers of waves, 3 across and 4 down, let the outline meet itself without a jump.
    curve.push_back({centre.x + size.x / 2 * plump(std::cos(angle)) * (1 + wobble * std::sin(3 * angle + phase)),
                     centre.y + size.y / 2 * plump(std::sin(angle)) * (1 + wobble * std::sin(4 * angle + 2 * phase))});
  }
  return curve;
}

double Distance(Point point, const Curve& curve) {
  // An empty curve is farther than any limit, so the first of its kind passes the composer's test
  // for twins.
  double nearest = std::numeric_limits<double>::max();
  for (const Point other : curve) nearest = std::min(nearest, Distance(point, other));
  return nearest;
}

Point Dice::InEllipse(Point centre, Point size) {
  const double angle = Between(0, 2 * kPi);
  // The root spreads points evenly over the area: a draw of 0.25 reaches half-way out, and that
  // inner ellipse holds a quarter of the area.
  const double reach = std::sqrt(Between(0, 1)) / 2;
  return {centre.x + size.x * reach * std::cos(angle), centre.y + size.y * reach * std::sin(angle)};
}

}  // namespace zorvane::bake::maps
