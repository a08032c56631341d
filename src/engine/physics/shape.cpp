/*
 * Answers containment, ray and separation questions on outlines thickened by a radius. Each
 * question breaks the points into a closed ring of edges and brings in the radius on top.
 * SeparationFrom measures the gap between outlines that are apart, and looks for the smallest push
 * when they cross or touch.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <limits>

namespace zorvane {
namespace {

constexpr float kFar = std::numeric_limits<float>::infinity();
// Closer than this, the line between two outlines is too short to give a direction.
constexpr float kTouching = 1e-4f;

struct Edge {
  Vec2 from;
  Vec2 to;

  Vec2 Along() const { return to - from; }
  // Points outward when the corners run counterclockwise: the edge from (0, 0) to (1, 0) gives (0,
  // -1).
  Vec2 Normal() const { return Vec2{Along().y, -Along().x}.Normalized(); }

  Vec2 NearestTo(Vec2 point) const {
    const float lengthSquared = Dot(Along(), Along());
    return lengthSquared > 0 ? from + Along() * Clamp01(Dot(point - from, Along()) / lengthSquared) : from;
  }
};

std::vector<Edge> EdgesOf(const ConvexShape& shape) {
  std::vector<Edge> edges;
  // One point gives a single edge of no length, and two give an edge there and one back, whose
  // normals face opposite sides.
  for (size_t i = 0; i < shape.points.size(); ++i) {
    edges.push_back({shape.points[i], shape.points[(i + 1) % shape.points.size()]});
  }
  return edges;
}

// In multiples of `direction`.
float RayToEdge(Vec2 origin, Vec2 direction, Edge edge) {
  // Zero for a parallel edge or one of no length, which the ray cannot cross at a single point.
  const float slant = Cross(direction, edge.Along());
  if (slant == 0) return kFar;
  const float alongRay = Cross(edge.from - origin, edge.Along()) / slant;
  const float alongEdge = Cross(edge.from - origin, direction) / slant;
  return alongRay >= 0 && alongEdge >= 0 && alongEdge <= 1 ? alongRay : kFar;
}

float RayToCircle(Vec2 origin, Vec2 direction, Vec2 centre, float radius) {
  // The direction must be a unit vector. A centre 10 ahead and 3 aside with radius 5 gives 10 -
  // sqrt(25 - 9) = 6.
  const float ahead = Dot(centre - origin, direction);
  const float aside = Cross(centre - origin, direction);
  return ahead >= 0 && std::abs(aside) <= radius ? ahead - std::sqrt(radius * radius - aside * aside) : kFar;
}

// By the even-odd rule.
bool Encloses(const std::vector<Edge>& edges, Vec2 point) {
  bool inside = false;
  for (const Edge& edge : edges) {
    if ((edge.from.y > point.y) == (edge.to.y > point.y)) continue;
    if (point.x < Lerp(edge.from.x, edge.to.x, InverseLerp(edge.from.y, edge.to.y, point.y))) inside = !inside;
  }
  return inside;
}

bool Intersect(const std::vector<Edge>& first, const std::vector<Edge>& second) {
  for (const Edge& a : first) {
    for (const Edge& b : second) {
      if (RayToEdge(a.from, a.Along(), b) <= 1) return true;
    }
  }
  // When one outline lies wholly inside the other no edges cross, and any one corner tells.
  return Encloses(first, second.front().from) || Encloses(second, first.front().from);
}

// The shortest line from the second outline to the first. Outlines that do not cross are nearest at a corner of one.
Vec2 ShortestGap(const std::vector<Edge>& first, const std::vector<Edge>& second) {
  Vec2 shortest{kFar, 0};
  for (const Edge& a : first) {
    for (const Edge& b : second) {
      for (const Vec2 gap : {a.from - b.NearestTo(a.from), a.NearestTo(b.from) - b.from}) {
        if (Dot(gap, gap) < Dot(shortest, shortest)) shortest = gap;
      }
    }
  }
  return shortest;
}

float Reach(const std::vector<Edge>& edges, Vec2 direction) {
  float reach = -kFar;
  for (const Edge& edge : edges) reach = std::max(reach, Dot(edge.from, direction));
  return reach;
}

// The shortest way out of an overlap is square to one of the edges.
Separation ShallowestOverlap(const std::vector<Edge>& first, const std::vector<Edge>& second) {
  Separation best{.distance = -kFar};
  const auto consider = [&](Vec2 axis) {
    // A zero axis would score 0 and beat every real overlap.
    if (axis == Vec2{}) return;
    for (const Vec2 direction : {axis, -axis}) {
      // Along an axis where the first spans 2 to 5 and the second 0 to 3, this gives 2 - 3 = -1
      // one way and 0 - 5 = -5 the other; the push of 1 wins.
      const float distance = -Reach(first, -direction) - Reach(second, direction);
      if (distance > best.distance) best = {distance, direction};
    }
  };
  consider({1, 0});  // Two circles have no edge to go by.
  for (const Edge& edge : first) consider(edge.Normal());
  for (const Edge& edge : second) consider(edge.Normal());
  return best;
}

}  // namespace

Rect BoundsOf(std::span<const Vec2> points) {
  if (points.empty()) return {};
  Rect bounds{points.front(), points.front()};
  for (const Vec2 point : points) bounds = bounds.Including(point);
  return bounds;
}

void ConvexShape::Move(Vec2 offset) {
  for (Vec2& point : points) point += offset;
}

bool ConvexShape::Contains(Vec2 point) const {
  const std::vector<Edge> edges = EdgesOf(*this);
  const auto isNear = [&](const Edge& edge) { return Distance(edge.NearestTo(point), point) <= radius; };
  return Encloses(edges, point) || std::any_of(edges.begin(), edges.end(), isNear);
}

std::optional<float> ConvexShape::Raycast(Vec2 origin, Vec2 direction) const {
  if (Contains(origin)) return 0.f;
  if (direction == Vec2{}) return {};
  float nearest = kFar;
  for (const Edge& edge : EdgesOf(*this)) {
    // Edges moved out by the radius and circles at the corners together make up the thickened
    // outline.
    const Vec2 outward = edge.Normal() * radius;
    nearest = std::min({nearest, RayToEdge(origin, direction, {edge.from + outward, edge.to + outward}),
                        RayToCircle(origin, direction, edge.from, radius)});
  }
  return nearest < kFar ? std::optional(nearest) : std::nullopt;
}

Separation ConvexShape::SeparationFrom(const ConvexShape& other) const {
  if (points.empty() || other.points.empty()) return {.distance = kFar};
  const std::vector<Edge> first = EdgesOf(*this);
  const std::vector<Edge> second = EdgesOf(other);
  const Vec2 gap = ShortestGap(first, second);
  // Crossing outlines can still have corners far from the other's edges, so a long gap alone does
  // not prove them apart.
  const bool apart = gap.Length() > kTouching && !Intersect(first, second);
  Separation separation = apart ? Separation{gap.Length(), gap.Normalized()} : ShallowestOverlap(first, second);
  // Two circles of radius 1 with centres 1.5 apart end at 1.5 - 2 = -0.5.
  separation.distance -= radius + other.radius;
  return separation;
}

}  // namespace zorvane
