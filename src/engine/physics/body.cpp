/*
 * Each LateUpdate takes the node's move since the last one, walks copies of its solid colliders
 * along it in strides and pushes them out of the walls they overlap. The node is written once at
 * the end, and only if something pushed. Teleporting or enabling forgets lastPosition, so that
 * jump is not swept.
 */
#include "engine/physics/body.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace zorvane {
namespace {

constexpr float kMostStrides = 64;

// A move is made in strides of under half the body's width, so that it never comes out on a wall's far side.
int StrideCount(const std::vector<ConvexShape>& shapes, float distance) {
  float strides = 1;
  for (const ConvexShape& shape : shapes) {
    const Vec2 size = shape.Bounds().Size();
    const float stride = std::min(size.x, size.y) / 3;
    // A 3 by 6 shape has strides of 1, so a move of 10 takes 10 of them.
    if (stride > 0) strides = std::max(strides, std::ceil(distance / stride));
  }
  return static_cast<int>(std::min(strides, kMostStrides));
}

}  // namespace

void Body::Teleport(Vec2 world) {
  GetNode().SetWorldPosition(world);
  hasLastPosition = false;
}

void Body::OnEnable() {
  hasLastPosition = false;
  PhysicsWorld::Current().Add(*this);
}

void Body::OnDisable() { PhysicsWorld::Current().Remove(*this); }

Vec2 Body::Allowed(Vec2 push) const { return {freezeX ? 0 : push.x, freezeY ? 0 : push.y}; }

void Body::StayOutOfWalls() {
  const Vec2 goal = GetNode().WorldPosition();
  const Vec2 move = hasLastPosition ? goal - lastPosition : Vec2{};
  lastPosition = goal;
  hasLastPosition = true;

  std::vector<ConvexShape> own;
  Rect swept{goal, goal};
  for (const Collider* collider : PhysicsWorld::Current().CollidersOf(*this)) {
    if (collider->isTrigger) continue;
    own.push_back(collider->WorldShape());
    // The colliders already stand at the goal, so their copies go back to the start.
    own.back().Move(-move);
    swept = swept.Including(collider->Bounds().min).Including(collider->Bounds().max);
  }
  if (own.empty()) return;
  // Growing by the move's length covers the way back to the start.
  const std::vector<ConvexShape> walls = PhysicsWorld::Current().WallsNear(swept.Grown(move.Length()));

  const auto shift = [&own](Vec2 offset) {
    for (ConvexShape& shape : own) shape.Move(offset);
  };
  const int strides = StrideCount(own, move.Length());
  Vec2 pushed;
  for (int stride = 0; stride < strides; ++stride) {
    shift(move / strides);
    for (const ConvexShape& shape : own) {
      for (const ConvexShape& wall : walls) {
        const Separation separation = shape.SeparationFrom(wall);
        const Vec2 push = Allowed(separation.direction * std::max(-separation.distance, 0.f));
        // All shapes shift together, so later walls and strides go on from the corrected place and
        // the body can slide along a wall.
        shift(push);
        pushed += push;
      }
    }
  }
  if (pushed == Vec2{}) return;
  // Keeping the corrected place leaves this push out of the next frame's move.
  lastPosition = goal + pushed;
  GetNode().SetWorldPosition(lastPosition);
}

}  // namespace zorvane
