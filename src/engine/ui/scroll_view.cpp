/*
 * Moves a node's first child by an offset along one axis. Drags, jumps, glides and inertia all go
 * through MoveTo, which keeps the child's position and onScrolled in step with the offset.
 * Dragging also builds up a velocity, which LateUpdate lets run down after release while a spring
 * draws the offset back within its ends. A glide goal takes the place of both until it is reached
 * or a drag or jump drops it.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/draw/camera.h"

namespace zorvane {
namespace {

// Rates are per second.
constexpr float kFriction = 2.5f;
constexpr float kFrictionBeyondEnd = 25;
constexpr float kSpringRate = 12;
constexpr float kVelocityFollowRate = 18;
constexpr float kDragShareBeyondEnd = 0.35f;
constexpr float kRestingSpeed = 10;
constexpr float kWheelStep = 260;

float Approach(float from, float to, float rate) {
  // The exponential makes the pace independent of the frame rate: at rate 12 and 60 frames a
  // second, about 18% of the gap closes per frame. The snap below ends an approach that would
  // otherwise only creep closer.
  const float next = Lerp(to, from, std::exp(-rate * Time::RealDelta()));
  return std::abs(next - to) < 0.5f ? to : next;
}

}  // namespace

Node& ScrollView::Content() const { return GetNode().Child(0); }

bool ScrollView::IsVertical() const { return GetNode().GetBox().flow == Flow::ScrollY; }

float ScrollView::MaxOffset() const {
  const Vec2 extent = Content().Size() + Content().GetBox().margin.Total() + GetNode().GetBox().padding.Total();
  // Content of 1500 with 100 of margin and padding in a view of 1000 can scroll by 600. Content
  // that fits gives 0.
  return std::max((extent - GetNode().Size())[IsVertical()], 0.f);
}

void ScrollView::SetOffset(float value) {
  velocity = 0;
  glideGoal.reset();
  MoveTo(std::clamp(value, 0.f, MaxOffset()));
}

void ScrollView::ScrollTo(const Node& item) { SetOffset(OffsetThatCentres(item)); }

void ScrollView::GlideTo(float value) {
  velocity = 0;
  glideGoal = std::clamp(value, 0.f, MaxOffset());
}

float ScrollView::OffsetThatCentres(const Node& item) const {
  return offset + Along(GetNode().LocalRect().Centre() - GetNode().ToLocal(item.WorldRect().Centre()));
}

bool ScrollView::TakesDrag(Vec2 travel) const {
  // An exact diagonal counts as horizontal.
  return !locked && MaxOffset() > 0 && (std::abs(travel.y) > std::abs(travel.x)) == IsVertical();
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  dragging = true;
  velocity = 0;
  glideGoal.reset();
  onDragBegan.Fire();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const Transform toScreen = Camera::Main().WorldToScreenTransform() * GetNode().WorldTransform();
  const float moved = Along(toScreen.Inverse().Direction(event.screenDelta));
  if (Time::RealDelta() > 0) velocity = Approach(velocity, moved / Time::RealDelta(), kVelocityFollowRate);
  MoveTo(offset + moved * (offset < 0 || offset > MaxOffset() ? kDragShareBeyondEnd : 1));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  dragging = false;
  onDragEnded.Fire(event);
}

bool ScrollView::OnWheel(float notches) {
  if (locked || MaxOffset() == 0) return false;
  onDragBegan.Fire();
  // Counts from a glide still under way, so quick notches add up: two of -1 from offset 0 aim at
  // 520, if the content is that long.
  GlideTo(glideGoal.value_or(offset) - notches * kWheelStep);
  // Both axes are filled so that Along reads the same in either direction: -260 for one notch.
  onDragEnded.Fire({.screenDelta = {notches * kWheelStep, -notches * kWheelStep}});
  return true;
}

void ScrollView::LateUpdate() {
  if (dragging || (offset == 0 && velocity == 0 && !glideGoal)) return;
  if (glideGoal) {
    MoveTo(Approach(offset, *glideGoal, kSpringRate));
    // Equality is reached because Approach returns the goal itself once it is within half a unit.
    if (offset == glideGoal) glideGoal.reset();
    return;
  }
  const float inside = std::clamp(offset, 0.f, MaxOffset());
  velocity =
      std::abs(velocity) < kRestingSpeed ? 0 : Approach(velocity, 0, offset == inside ? kFriction : kFrictionBeyondEnd);
  MoveTo(Approach(offset, inside, kSpringRate) + velocity * Time::RealDelta());
}

void ScrollView::MoveTo(float value) {
  // The new offset is stored before onScrolled fires, so handlers read the current value.
  if (std::exchange(offset, value) == value) return;
  Content().position = IsVertical() ? Vec2{0, offset} : Vec2{-offset, 0};
  onScrolled.Fire();
}

}  // namespace zorvane
