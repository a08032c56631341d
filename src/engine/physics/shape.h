// The geometry under the colliders. Every shape is an outline of points, thickened by a radius: one point makes a
// circle, two a capsule, more a polygon, which may be concave.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math.h"

namespace zorvane {

// The smallest upright rectangle around the points.
Rect BoundsOf(std::span<const Vec2> points);

struct Separation {
  float distance = 0;  // Negative by the depth of an overlap.
  Vec2 direction;      // The unit vector along which the first shape gets away from the second.
};

struct ConvexShape {
  Rect Bounds() const { return BoundsOf(points).Grown(radius); }
  void Move(Vec2 offset);

  bool Contains(Vec2 point) const;
  // How far the ray goes, along its unit direction, before it meets the shape; 0 from inside.
  std::optional<float> Raycast(Vec2 origin, Vec2 direction) const;
  // Whether two shapes overlap is exact. The depth of an overlap with a concave polygon is an overestimate.
  Separation SeparationFrom(const ConvexShape& other) const;

  std::vector<Vec2> points;
  float radius = 0;
};

}  // namespace zorvane
