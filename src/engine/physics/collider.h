// A collider gives its node a shape that queries ("engine/physics/physics.h") and bodies can meet. It follows the
// node's world transform and counts while it is enabled and the node is active. Its tag and layer are the node's.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/math.h"
#include "engine/physics/shape.h"

namespace zorvane {

class Collider : public Component {
 public:
  Vec2 size;  // In the node's units. A polygon has no use for it.
  Vec2 offset;
  // A trigger reports what enters it and holds nothing back.
  bool isTrigger = false;

  const std::string& Tag() const;
  // The upright world rectangle around the shape.
  Rect Bounds() const;
  bool Contains(Vec2 world) const;
  ConvexShape WorldShape() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Collider(Vec2 size, Vec2 offset) : size(size), offset(offset) {}

  // Both leave the offset out.
  virtual Rect LocalBounds() const { return Rect::Around({}, size); }
  virtual ConvexShape ShapeUnder(const Transform& transform) const = 0;

 private:
  Transform ShapeTransform() const;
};

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vec2 size, Vec2 offset = {}) : Collider(size, offset) {}

 private:
  ConvexShape ShapeUnder(const Transform& transform) const override;
};

// Fills its size, with the two shorter sides round.
class CapsuleCollider : public Collider {
 public:
  explicit CapsuleCollider(Vec2 size, Vec2 offset = {}) : Collider(size, offset) {}

 private:
  ConvexShape ShapeUnder(const Transform& transform) const override;
};

class CircleCollider final : public CapsuleCollider {
 public:
  explicit CircleCollider(float radius, Vec2 offset = {}) : CapsuleCollider(Vec2{radius, radius} * 2, offset) {}
};

class PolygonCollider final : public Collider {
 public:
  explicit PolygonCollider(std::vector<Vec2> path = {}) : Collider({}, {}), path(std::move(path)) {}

  std::vector<Vec2> path;  // The corners in order, in the node's units.

 private:
  Rect LocalBounds() const override { return BoundsOf(path); }
  ConvexShape ShapeUnder(const Transform& transform) const override;
};

// A component that also derives from this hears of the contacts of its node's colliders and, beside a Body, of all that
// body's colliders. A contact is a trigger contact when either side is a trigger. It begins and ends at a fixed step,
// or ends at once when a side is switched off or destroyed.
class ContactListener {
 public:
  virtual void OnCollisionEnter(Collider& /*other*/) {}
  virtual void OnCollisionExit(Collider& /*other*/) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

 protected:
  ~ContactListener() = default;
};

}  // namespace zorvane
