// Asks which colliders lie under a point or along a ray, as they stand at this moment. A layer limits the question to
// the colliders whose node is on it.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace zorvane::physics {

// The one whose middle is nearest to the point comes first, which is the one a finger most likely meant.
std::vector<Ref<Collider>> CollidersAt(Vec2 world, std::string_view layer = {});

struct RayHit {
  Ref<Collider> collider;
  Vec2 point;
  float distance = 0;
};

// The first collider on the way. A ray that starts inside one hits it at distance 0.
std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length, std::string_view layer = {});

}  // namespace zorvane::physics
