// Lets a finger or the wheel move its node's first child along one axis, with inertia and springy ends. The offset is
// 0 at the top or the left.
#pragma once

#include <optional>

#include "engine/core/subject.h"
#include "engine/ui/pointer_target.h"

namespace zorvane {

class ScrollView : public PointerTarget {
 public:
  Node& Content() const;
  bool IsVertical() const;

  float Offset() const { return offset; }
  float MaxOffset() const;
  float Velocity() const { return velocity; }
  // These jump, and stay within the ends.
  void SetOffset(float value);
  void ScrollTo(const Node& item);  // as near to the middle as it gets
  void GlideTo(float value);
  float OffsetThatCentres(const Node& item) const;

  bool TakesDrag(Vec2 travel) const override;
  void OnPointerDown(const PointerEvent&) override { velocity = 0; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool OnWheel(float notches) override;
  void OnDisable() override { dragging = false; }
  void LateUpdate() override;

  bool locked = false;  // against fingers and the wheel
  Subject<> onScrolled;
  Subject<> onDragBegan;
  Subject<PointerEvent> onDragEnded;

 private:
  float Along(Vec2 movement) const { return IsVertical() ? movement.y : -movement.x; }
  void MoveTo(float value);

  float offset = 0;
  float velocity = 0;
  std::optional<float> glideGoal;
  bool dragging = false;
};

}  // namespace zorvane
