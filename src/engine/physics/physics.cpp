/*
 * Answers both queries by walking the current PhysicsWorld's collider list and asking those on the
 * wanted layer for their shape, with nothing kept between calls.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/physics/physics_world.h"

namespace zorvane::physics {
namespace {

bool IsOn(const Collider& collider, std::string_view layer) {
  return layer.empty() || collider.GetNode().layer == layer;
}

}  // namespace

std::vector<Ref<Collider>> CollidersAt(Vec2 world, std::string_view layer) {
  std::vector<Ref<Collider>> found;
  for (Collider* collider : PhysicsWorld::Current().Colliders()) {
    if (IsOn(*collider, layer) && collider->Contains(world)) found.emplace_back(collider);
  }
  // Equal distances keep the order of the world's list.
  std::stable_sort(found.begin(), found.end(), [world](const Ref<Collider>& a, const Ref<Collider>& b) {
    return Distance(a->Bounds().Centre(), world) < Distance(b->Bounds().Centre(), world);
  });
  return found;
}

std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length, std::string_view layer) {
  direction = direction.Normalized();
  std::optional<RayHit> nearest;
  for (Collider* collider : PhysicsWorld::Current().Colliders()) {
    // If the bounds, grown by the ray's length, still miss the origin, the shape is out of reach
    // and the exact test can be skipped.
    if (!IsOn(*collider, layer) || !collider->Bounds().Grown(length).Contains(origin)) continue;
    const std::optional<float> distance = collider->WorldShape().Raycast(origin, direction);
    // On a tie the collider earlier in the list stays.
    if (!distance || *distance > length || (nearest && *distance >= nearest->distance)) continue;
    nearest = RayHit{collider, origin + direction * *distance, *distance};
  }
  return nearest;
}

}  // namespace zorvane::physics
