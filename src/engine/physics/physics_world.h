// Keeps the active colliders and bodies, and finds their contacts at each fixed step. Without a body a step does
// nothing, so a map full of touch shapes costs no time. Game code needs only "engine/physics/physics.h".
#pragma once

#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/shape.h"

namespace zorvane {

class Body;
class Collider;

class PhysicsWorld final : public Component {
 public:
  static PhysicsWorld& Current();

  void Add(Collider& collider) { colliders.push_back(&collider); }
  void Remove(Collider& collider);
  void Add(Body& body) { bodies.push_back(&body); }
  void Remove(Body& body) { std::erase(bodies, &body); }

  const std::vector<Collider*>& Colliders() const { return colliders; }
  std::vector<Collider*> CollidersOf(const Body& body) const;
  std::vector<ConvexShape> WallsNear(const Rect& area) const;

  void Awake() override;

 private:
  // Pointers are safe here: a collider ends its contacts as it leaves, and its memory outlasts the step.
  struct Contact {
    Collider* first;
    Collider* second;
    bool isTrigger;
    friend bool operator==(const Contact&, const Contact&) = default;
  };
  enum class Change { Enter, Exit };

  void Step();
  std::vector<Contact> FindContacts() const;
  void End(const Contact& contact);
  void Announce(const Contact& contact, Change change);
  static void Tell(const Collider& own, Collider& other, bool isTrigger, Change change);

  std::vector<Collider*> colliders;
  std::vector<Body*> bodies;
  std::vector<Contact> contacts;
  std::vector<std::pair<Contact, Change>> announcements;
};

}  // namespace zorvane
