/*
 * Runs the contact side of physics on each fixed step: bodies first get out of the walls, then
 * touching pairs are found and compared with the kept contacts. Vanished pairs are ended before
 * new ones begin, and both go through the announcement queue to the listeners on either side.
 * Since listeners may change the world in between, the loops in Step and Remove walk over lists
 * that listeners cannot touch.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace zorvane {
namespace {

// A body resting against a wall stays in contact with it in spite of rounding.
constexpr float kContactMargin = 0.005f;

template <class T>
bool Has(const std::vector<T>& list, const T& wanted) {
  return std::find(list.begin(), list.end(), wanted) != list.end();
}

// An inactive body counts as none, which turns its solid colliders into walls.
const Body* BodyOf(const Collider& collider) {
  const Body* body = collider.GetNode().GetInParents<Body>();
  return body && body->IsActive() ? body : nullptr;
}

std::vector<Ref<Component>> ListenersOf(const Collider& collider) {
  std::vector<Ref<Component>> listeners;
  const auto collect = [&listeners](const Node& node) {
    for (const auto& component : node.Components()) {
      if (dynamic_cast<ContactListener*>(component.get())) listeners.emplace_back(component.get());
    }
  };
  collect(collider.GetNode());
  const Body* body = BodyOf(collider);
  // A body on the collider's own node was covered by the first collect; without this check its
  // listeners would hear everything twice.
  if (body && &body->GetNode() != &collider.GetNode()) collect(body->GetNode());
  return listeners;
}

}  // namespace

PhysicsWorld& PhysicsWorld::Current() {
  Node& home = World::Current().Persistent();
  PhysicsWorld* physics = home.Get<PhysicsWorld>();
  return physics ? *physics : home.AddComponent<PhysicsWorld>();
}

void PhysicsWorld::Awake() {
  World::Current().onFixedStep.Subscribe(this, [this] { Step(); });
  // What is about to go needs no farewells.
  World::Current().onSceneUnloading.Subscribe(this, [this] { contacts.clear(); });
}

void PhysicsWorld::Remove(Collider& collider) {
  std::erase(colliders, &collider);
  // End erases from the list and calls listeners that may erase more, hence the copy.
  for (const Contact& contact : std::vector(contacts)) {
    if (contact.first == &collider || contact.second == &collider) End(contact);
  }
}

std::vector<Collider*> PhysicsWorld::CollidersOf(const Body& body) const {
  std::vector<Collider*> own;
  for (Collider* collider : colliders) {
    if (collider->GetNode().IsWithin(body.GetNode()) && BodyOf(*collider) == &body) own.push_back(collider);
  }
  return own;
}

std::vector<ConvexShape> PhysicsWorld::WallsNear(const Rect& area) const {
  std::vector<ConvexShape> walls;
  for (const Collider* collider : colliders) {
    if (collider->isTrigger || !collider->Bounds().Overlaps(area) || BodyOf(*collider)) continue;
    walls.push_back(collider->WorldShape());
  }
  return walls;
}

// Listeners may switch off or destroy anything, so each change is checked again just before it is announced.
void PhysicsWorld::Step() {
  for (Body* body : bodies) body->StayOutOfWalls();
  const std::vector<Contact> present = FindContacts();
  for (const Contact& contact : std::vector(contacts)) {
    if (!Has(present, contact)) End(contact);
  }
  for (const Contact& contact : present) {
    // A listener that heard an exit may have switched off a side since the pairs were found. The
    // contact is stored before it is announced, so that Remove can end it if a listener switches a
    // side off.
    if (Has(contacts, contact) || !contact.first->IsActive() || !contact.second->IsActive()) continue;
    contacts.push_back(contact);
    Announce(contact, Change::Enter);
  }
}

// Colliders keep their order in the list, so a pair is always found the same way round.
std::vector<PhysicsWorld::Contact> PhysicsWorld::FindContacts() const {
  // With the last body gone nothing is present, and Step ends what contacts remain.
  if (bodies.empty()) return {};
  std::vector<const Body*> owners;
  std::vector<Rect> bounds;
  for (const Collider* collider : colliders) {
    owners.push_back(BodyOf(*collider));
    bounds.push_back(collider->Bounds().Grown(kContactMargin));
  }

  std::vector<Contact> found;
  for (size_t i = 0; i < colliders.size(); ++i) {
    if (!owners[i]) continue;
    for (size_t j = 0; j < colliders.size(); ++j) {
      // Two colliders with bodies meet twice in these loops and are kept once, from the lower
      // index. One without a body is skipped as i, so a body's collider at 5 and a wall at 2 are
      // taken as (5, 2).
      const bool alreadySeen = owners[j] && j < i;
      if (alreadySeen || owners[i] == owners[j] || !bounds[i].Overlaps(bounds[j])) continue;
      if (colliders[i]->WorldShape().SeparationFrom(colliders[j]->WorldShape()).distance > kContactMargin) continue;
      // The trigger flag is part of a contact's equality, so flipping isTrigger during a touch
      // ends the old contact and begins one of the new kind.
      found.push_back({colliders[i], colliders[j], colliders[i]->isTrigger || colliders[j]->isTrigger});
    }
  }
  return found;
}

void PhysicsWorld::End(const Contact& contact) {
  if (std::erase(contacts, contact) > 0) Announce(contact, Change::Exit);
}

// An end that a listener causes while the beginning is still being announced waits its turn, so that every listener
// hears the two in order.
void PhysicsWorld::Announce(const Contact& contact, Change change) {
  announcements.push_back({contact, change});
  // A longer queue means that an outer call is in the loop below and will reach this entry.
  if (announcements.size() > 1) return;
  for (size_t i = 0; i < announcements.size(); ++i) {
    // Copied, as a listener may make the queue grow and move.
    const auto [next, nextChange] = announcements[i];
    Tell(*next.first, *next.second, next.isTrigger, nextChange);
    Tell(*next.second, *next.first, next.isTrigger, nextChange);
  }
  announcements.clear();
}

void PhysicsWorld::Tell(const Collider& own, Collider& other, bool isTrigger, Change change) {
  const auto onEnter = isTrigger ? &ContactListener::OnTriggerEnter : &ContactListener::OnCollisionEnter;
  const auto onExit = isTrigger ? &ContactListener::OnTriggerExit : &ContactListener::OnCollisionExit;
  for (const Ref<Component>& listener : ListenersOf(own)) {
    if (!listener || !listener->IsActive()) continue;
    (dynamic_cast<ContactListener&>(*listener).*(change == Change::Enter ? onEnter : onExit))(other);
  }
}

}  // namespace zorvane
