/*
 * Steps a spring in closed form, and works out the inverse and bounds of affine transforms.
 */
#include "engine/math.h"

namespace zorvane {

Vec2 SmoothDamp(Vec2 current, Vec2 goal, Vec2& velocity, float smoothTime, float deltaTime) {
  const float stiffness = 2 / std::max(smoothTime, 0.0001f);
  // The exact decay over the step keeps the spring stable however long deltaTime is.
  const float decay = std::exp(-stiffness * deltaTime);
  const Vec2 error = current - goal;
  const Vec2 impulse = (velocity + error * stiffness) * deltaTime;
  velocity = (velocity - impulse * stiffness) * decay;
  const Vec2 next = goal + (error + impulse) * decay;
  // A negative dot product means the step crossed the goal.
  if (Dot(error, next - goal) < 0) {
    velocity = {};
    return goal;
  }
  return next;
}

Transform Transform::Inverse() const {
  const float determinant = Cross(xAxis, yAxis);
  if (determinant == 0) return {{}, {}, {}};
  Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
  // Needs the axes set above: the inverse of x * 2 + 6 is x / 2 - 3.
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

Rect Transform::Bounds(const Rect& rect) const {
  const Vec2 half = rect.Size() / 2;
  // A 2 by 2 square turned 45 degrees reaches 0.71 + 0.71 each way.
  const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                   std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
  return Rect::Around((*this)(rect.Centre()), reach * 2);
}

}  // namespace zorvane
