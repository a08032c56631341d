// A body makes the colliders on and below its node look for contacts; every contact needs a body on at least one side.
// There are no forces. The game moves the node as it likes, and walls (solid colliders without a body) stop the body's
// solid colliders on the way, however far it moved in one frame.
#pragma once

#include "engine/core/component.h"
#include "engine/math.h"

namespace zorvane {

class Body final : public Component {
 public:
  // Walls never push the body along a frozen axis.
  bool freezeX = false;
  bool freezeY = false;

  // Moves the node without meeting the walls on the way.
  void Teleport(Vec2 world);

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override { StayOutOfWalls(); }

 private:
  friend class PhysicsWorld;

  void StayOutOfWalls();
  Vec2 Allowed(Vec2 push) const;

  Vec2 lastPosition;
  bool hasLastPosition = false;
};

}  // namespace zorvane
