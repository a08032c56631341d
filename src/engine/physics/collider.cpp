/*
 * Turns a collider's size or path into a world shape. WorldShape and Bounds both start from
 * ShapeTransform, the node's world transform moved by the offset, so they follow the node
 * together. OnEnable and OnDisable put the collider into the current PhysicsWorld and take it out.
 */
#include "engine/physics/collider.h"

#include "engine/core/node.h"
#include "engine/physics/physics_world.h"

namespace zorvane {

const std::string& Collider::Tag() const { return GetNode().tag; }

Transform Collider::ShapeTransform() const { return GetNode().WorldTransform() * Transform{.origin = offset}; }

Rect Collider::Bounds() const { return ShapeTransform().Bounds(LocalBounds()); }

bool Collider::Contains(Vec2 world) const { return Bounds().Contains(world) && WorldShape().Contains(world); }

ConvexShape Collider::WorldShape() const { return ShapeUnder(ShapeTransform()); }

void Collider::OnEnable() { PhysicsWorld::Current().Add(*this); }
void Collider::OnDisable() { PhysicsWorld::Current().Remove(*this); }

ConvexShape BoxCollider::ShapeUnder(const Transform& transform) const {
  ConvexShape shape;
  for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
    shape.points.push_back(transform(LocalBounds().At(corner)));
  }
  return shape;
}

ConvexShape CapsuleCollider::ShapeUnder(const Transform& transform) const {
  // A size of 4 by 2 at scale 1 gives half (2, 1): the end points lie 1 to each side of the centre
  // and the radius is 1. With equal sides both points meet, which makes a circle.
  const Vec2 half = size * transform.Scale() / 2;
  const Vec2 longAxis = (half.x > half.y ? transform.xAxis : transform.yAxis).Normalized();
  const Vec2 toEnd = longAxis * std::abs(half.x - half.y);
  return {.points = {transform.origin - toEnd, transform.origin + toEnd}, .radius = std::min(half.x, half.y)};
}

ConvexShape PolygonCollider::ShapeUnder(const Transform& transform) const {
  ConvexShape shape;
  for (const Vec2 corner : path) shape.points.push_back(transform(corner));
  return shape;
}

}  // namespace zorvane
