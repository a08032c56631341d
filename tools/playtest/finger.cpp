/*
 * Plays the part of a finger on the screen by queueing touch events and running frames so that the
 * game takes them in. Down, Move and Up are the single steps from which taps and drags are made,
 * while Pinch queues two touches for each frame. Reach turns a node or a selector into a point
 * that can be touched: it waits for the node to settle, scrolls or pans to it, and then asks
 * TouchablePoint until an answer comes or time runs out. Frames run in between, so nodes can move
 * or vanish on the way.
 */
#include "playtest/finger.h"

#include <cstdio>

#include "engine/anim/animator.h"
#include "engine/core/input.h"
#include "engine/draw/camera.h"
#include "engine/physics/physics.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/scroll_view.h"
#include "playtest/selector.h"

namespace zorvane::playtest {
namespace {

constexpr double kGraceSeconds = 2;
constexpr int kMostPans = 16;

Rect Screen() { return {{}, Camera::Main().ScreenSize()}; }
// The picture, and the bands beside it where the world fills the window.
Rect Reachable() { return Camera::Main().WorldOnScreen(); }

bool IsOnScreenCanvas(const Node& node) {
  return node.Canvas() == CanvasKind::Screen || (node.Parent() && IsOnScreenCanvas(*node.Parent()));
}

// Starts at the parent, so a node's own clipping does not count against it.
bool IsInsideClips(const Node& node, Vec2 point) {
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    if (above->clipsChildren && !ScreenRectOf(*above).Contains(point)) return false;
  }
  return Reachable().Contains(point);
}

// Works outwards from the innermost list, and reads the node's place anew at each level because a
// scroll further in may have moved it.
void ScrollIntoView(const Node& node) {
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    ScrollView* scroll = above->Get<ScrollView>();
    if (scroll && !scroll->locked && !ScreenRectOf(*above).Contains(ScreenRectOf(node).Centre()))
      scroll->ScrollTo(node);
  }
}

// Where the map can be grabbed: clear of the interface and of what can be found. Each try starts elsewhere, in case
// something on the map holds it.
std::optional<Vec2> FreePoint(Vec2 preferred, int attempt) {
  for (int i = attempt; i < attempt + 40; ++i) {
    // The points spiral outwards from the preferred one, further apart in angle than neighbours
    // would be, at a distance that grows with the root of i. On a screen 540 wide, i = 0 is the
    // preferred point itself and i = 4 lies 32.4 pixels from it.
    const Vec2 point = preferred + Vec2::FromAngle(i * 137.5f) * (Screen().Width() * 0.03f * std::sqrt(i));
    const bool isBare = physics::CollidersAt(Camera::Main().ScreenToWorld(point)).empty();
    if (isBare && Reachable().Contains(point) && !PointerRouter::TargetAt(point)) return point;
  }
  return std::nullopt;
}

}  // namespace

bool IsArriving(const Node& node) {
  const Animator* animator = node.Get<Animator>();
  for (const char* clip : {"PopupScaleAnim", "PopIn", "SlideIn"}) {
    if (animator && animator->IsPlaying(clip)) return true;
  }
  return node.Parent() && IsArriving(*node.Parent());
}

// Only queues the event and runs no frame, which lets Pinch put two touches into the same one.
void Finger::Push(InputEvent::Kind kind, Vec2 point) const {
  const Vec2 window = Camera::Main().ScreenToWindow(point);
  Input::Current().Push({.kind = kind, .touch = touch, .x = window.x, .y = window.y});
}

void Finger::Down(Vec2 point) {
  Push(InputEvent::Kind::TouchDown, point);
  stage.Frame();
}

void Finger::Move(Vec2 point) {
  Push(InputEvent::Kind::TouchMove, point);
  stage.Frame();
}

void Finger::Up(Vec2 point) {
  Push(InputEvent::Kind::TouchUp, point);
  stage.Frame();
}

void Finger::Tap(Vec2 point, double heldSeconds) {
  Down(point);
  stage.Wait(heldSeconds);
  Up(point);
}

void Finger::Drag(Vec2 from, Vec2 to, int frames) {
  constexpr double kRestSeconds = 0.25;
  Down(from);
  // The last step, i == frames, lands on the end point itself, so the finger rests and lets go
  // where the drag ended.
  for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, static_cast<float>(i) / frames));
  stage.Wait(kRestSeconds);
  Up(to);
}

void Finger::Pinch(float factor) {
  constexpr int kFrames = 12;
  const Vec2 centre = Screen().Centre();
  const float widest = Screen().Width() * 0.3f;
  // Neither finger ever goes further than 30% of the width from the centre. A factor of 2 opens
  // from 15% to 30%; a factor of 0.5 closes from 30% to 15%.
  const float from = factor > 1 ? widest / factor : widest;
  const Finger other(stage, touch + 1);
  const auto both = [&](InputEvent::Kind kind, float reach) {
    Push(kind, centre - Vec2{reach, 0});
    other.Push(kind, centre + Vec2{reach, 0});
    stage.Frame();
  };
  both(InputEvent::Kind::TouchDown, from);
  for (int i = 1; i <= kFrames; ++i)
    both(InputEvent::Kind::TouchMove, Lerp(from, from * factor, static_cast<float>(i) / kFrames));
  both(InputEvent::Kind::TouchUp, from * factor);
}

// Drags the map until the point is within reach and uncovered, or the tries or the free grips run
// out. The answer is where the point then lies, reachable or not, so a caller has to check it.
Vec2 Finger::PanTo(Vec2 world) {
  const auto onScreen = [&] { return Camera::Main().WorldToScreen(world); };
  const auto isReachable = [&] {
    return Reachable().Grown(-2).Contains(onScreen()) && !PointerRouter::TargetAt(onScreen());
  };
  for (int attempt = 0; attempt < kMostPans && !isReachable(); ++attempt) {
    const Vec2 wanted = Screen().Centre() - onScreen();
    const Vec2 most = Screen().Size() * Vec2{0.6, 0.4};
    const Vec2 step{std::clamp(wanted.x, -most.x, most.x), std::clamp(wanted.y, -most.y, most.y)};
    // Gripping half a step before the centre keeps the drag centred. On a screen 540 wide, a point
    // 600 pixels right of the centre wants -600, cut to -324: the finger goes from 162 right to
    // 162 left, and the next drag does the remaining 276.
    const auto grip = FreePoint(Screen().Centre() - step / 2, attempt);
    if (!grip) break;
    Drag(*grip, *grip + step);
  }
  return onScreen();
}

Vec2 Finger::Reach(Ref<Node> node, const std::string& what) {
  const auto isShown = [&] { return node && node->IsActiveInWorld(); };
  // A node that is still popping in has no settled place to scroll or pan to. The result is
  // ignored: after the grace time the attempt goes on regardless.
  stage.TryUntil([&] { return !isShown() || !IsArriving(*node); }, kGraceSeconds);
  if (isShown() && IsOnScreenCanvas(*node)) {
    ScrollIntoView(*node);
  } else if (isShown() && !TouchablePoint(*node)) {
    PanTo(Camera::Main().ScreenToWorld(ScreenRectOf(*node).Centre()));
  }

  std::optional<Vec2> point;
  if (stage.TryUntil([&] { return isShown() && (point = TouchablePoint(*node)); }, kGraceSeconds)) return *point;
  if (!isShown()) throw std::runtime_error(what + " is hidden");
  // Only for the message: whatever takes a touch at the node's middle is named by its nearest
  // ancestor with a name.
  const PointerTarget* cover = PointerRouter::TargetAt(ScreenRectOf(*node).Centre());
  const Node* named = cover ? &cover->GetNode() : nullptr;
  while (named && named->name.empty()) named = named->Parent();
  throw std::runtime_error(what + (named ? " is covered by " + named->name : " is out of sight"));
}

Vec2 Finger::Reach(const std::string& selector) {
  Vec2 window;
  // The extra character catches trailing text: "120,300" reads two items and is a point, while
  // "120,300x" reads three and is taken for a selector.
  if (char rest = 0; std::sscanf(selector.c_str(), "%f,%f%c", &window.x, &window.y, &rest) == 2) {
    return Camera::Main().WindowToScreen(window);
  }
  if (!stage.TryUntil([&] { return FindNode(selector); }, kGraceSeconds))
    throw std::runtime_error("no active node " + selector);
  return Reach(FindNode(selector), selector);
}

void KeyDown(Key key) { Input::Current().Push({.kind = InputEvent::Kind::KeyDown, .key = key}); }
void KeyUp(Key key) { Input::Current().Push({.kind = InputEvent::Kind::KeyUp, .key = key}); }

std::optional<Vec2> TouchablePoint(const Node& node) {
  const Rect rect = ScreenRectOf(node);
  const bool takesPointer = node.Get<PointerTarget>() != nullptr;
  // The middle is tried first, then points a quarter in from each side, for a node that is partly
  // covered or clipped.
  for (const Vec2 fraction : {Vec2{0.5, 0.5}, Vec2{0.5, 0.75}, Vec2{0.5, 0.25}, Vec2{0.25, 0.5}, Vec2{0.75, 0.5}}) {
    const Vec2 point = rect.At(fraction);
    if (!IsInsideClips(node, point)) continue;
    const PointerTarget* target = PointerRouter::TargetAt(point);
    if (target && target->GetNode().IsWithin(node)) return point;
    // A node that takes no touches itself, such as a label, also counts as reached when nothing
    // takes the touch there or when the taker is a node that holds it.
    if (!takesPointer && (!target || node.IsWithin(target->GetNode()))) return point;
  }
  return std::nullopt;
}

}  // namespace zorvane::playtest
