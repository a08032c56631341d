// Relays the contacts of a node's colliders to an owner higher up, which registers a callback for each kind it wants.
#pragma once

#include <functional>
#include <map>

#include "engine/physics/collider.h"

namespace zorvane {

enum class EColliderType { CollisionEnter = 1, CollisionExit = 2, TriggerEnter = 3, TriggerExit = 4 };

class ChildCollider final : public Component, public ContactListener {
 public:
  using Callback = std::function<void(Collider& other)>;

  // Replaces the kind's earlier callback.
  void InitData(EColliderType kind, Callback callback) { callbacks[kind] = std::move(callback); }

  void OnCollisionEnter(Collider& other) override { Relay(EColliderType::CollisionEnter, other); }
  void OnCollisionExit(Collider& other) override { Relay(EColliderType::CollisionExit, other); }
  void OnTriggerEnter(Collider& other) override { Relay(EColliderType::TriggerEnter, other); }
  void OnTriggerExit(Collider& other) override { Relay(EColliderType::TriggerExit, other); }

 private:
  void Relay(EColliderType kind, Collider& other) {
    // A copy, since the callback may replace itself.
    if (const Callback callback = callbacks[kind]) callback(other);
  }

  std::map<EColliderType, Callback> callbacks;
};

}  // namespace zorvane
