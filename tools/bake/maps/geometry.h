// Points, rectangles, curves and dice for composing maps. Everything is in map units (100 to a world unit), y down.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

namespace zorvane::bake::maps {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kDegree = kPi / 180;
inline constexpr double kUnitsPerWorldUnit = 100;
inline constexpr double kPixelsPerUnit = 1.2;

struct Point {
  double x = 0;
  double y = 0;

  Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  Point operator*(double factor) const { return {x * factor, y * factor}; }
};

inline double Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

struct Rect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static Rect Around(Point centre, Point size);
  // The rect whose bottom edge has its middle at `foot`.
  static Rect Above(Point foot, Point size);

  Point Size() const { return {right - left, bottom - top}; }
  Point Centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  bool Contains(Point point) const;
  bool Overlaps(const Rect& other) const;
  Rect Grown(double margin) const;
  Rect Joined(const Rect& other) const;
  Rect Within(const Rect& limit) const;
  Point Nearest(Point point) const;
};

using Curve = std::vector<Point>;

// A smooth curve through `knots`, with a point about every kCurveStep units.
inline constexpr double kCurveStep = 12;
Curve Spline(const std::vector<Point>& knots, bool closed = false);
// The outline of a plump, slightly uneven ellipse.
Curve Blob(Point centre, Point size, double wobble, double phase = 0);
double Distance(Point point, const Curve& curve);

// Draws that are the same with every standard library, which the standard distributions are not.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine(seed) {}

  double Between(double low, double high) { return low + (high - low) * (engine() / 4294967296.0); }
  bool Chance(double share) { return Between(0, 1) < share; }
  std::size_t Below(std::size_t count) { return engine() % count; }
  Point In(const Rect& rect) { return {Between(rect.left, rect.right), Between(rect.top, rect.bottom)}; }
  Point InEllipse(Point centre, Point size);

  template <class T>
  const T& Pick(const std::vector<T>& items) {
    return items[Below(items.size())];
  }

  template <class T>
  void Shuffle(std::vector<T>& items) {
    for (std::size_t left = items.size(); left > 1; --left) std::swap(items[left - 1], items[Below(left)]);
  }

 private:
  std::mt19937 engine;
};

// One value for each square cell of a map. Reading beyond the edge gives the nearest cell.
template <class T>
class Grid {
 public:
  Grid(Point size, double cell, T value)
      : cell(cell), columns(std::ceil(size.x / cell)), rows(std::ceil(size.y / cell)), values(columns * rows, value) {}

  int Columns() const { return columns; }
  int Rows() const { return rows; }
  T& At(Point point) { return values[Index(point)]; }
  const T& At(Point point) const { return values[Index(point)]; }

  // Calls `visit` with the centre of every cell that `rect` touches.
  template <class Visit>
  void Each(const Rect& rect, Visit visit) const {
    const int lastRow = std::min(rows - 1, Step(rect.bottom));
    const int lastColumn = std::min(columns - 1, Step(rect.right));
    for (int row = std::max(0, Step(rect.top)); row <= lastRow; ++row) {
      for (int column = std::max(0, Step(rect.left)); column <= lastColumn; ++column) {
        visit(Point{(column + 0.5) * cell, (row + 0.5) * cell});
      }
    }
  }

 private:
  int Step(double coordinate) const { return static_cast<int>(std::floor(coordinate / cell)); }
  int Index(Point point) const {
    return std::clamp(Step(point.y), 0, rows - 1) * columns + std::clamp(Step(point.x), 0, columns - 1);
  }

  double cell;
  int columns;
  int rows;
  std::vector<T> values;
};

}  // namespace zorvane::bake::maps
