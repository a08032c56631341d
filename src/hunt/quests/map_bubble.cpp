#include "hunt/quests/map_bubble.h"

#include <algorithm>

#include "engine/draw/camera.h"
#include "engine/ui/pointer_target.h"
#include "foundation/theme/panels.h"

namespace zorvane {
namespace {

constexpr float kTailLength = 46;
constexpr Vec2 kRoom{1200, 2000};
// How far from the screen's edges and the controls a bubble keeps, in screen pixels.
constexpr float kClearance = 4;
// How far a sum may miss an edge that it was meant to reach, in screen pixels.
constexpr float kTouching = 0.01f;

// Within these camera sizes a bubble keeps its size on the screen; beyond them it zooms with the map.
constexpr float kNearest = 7;
constexpr float kFurthest = 12;

class SteadySize : public Component {
 public:
  void LateUpdate() override {
    const float scale = 2 * std::clamp(Camera::Main().size, kNearest, kFurthest) / kCanvasSize.y;
    GetNode().scale = {scale, scale};
  }
};

std::vector<OverTheMap*>& Shown() {
  static std::vector<OverTheMap*> shown;
  return shown;
}

// Places a bubble that takes taps, once everything has moved in the frame.
class KeepsClear : public Component {
 public:
  bool evenOutOfSight = false;

  void LateUpdate() override {
    Node& bubble = GetNode();
    bubble.position = {0, kTailLength};
    const Camera& camera = Camera::Main();
    const PointerTarget* target = bubble.Get<PointerTarget>();
    const Rect local = bubble.LocalRect();
    const Rect drawn{local.min - target->overhang.min, local.max + target->overhang.max};
    const Transform bubbleToScreen = camera.WorldToScreenTransform() * bubble.WorldTransform();
    const Rect onScreen = bubbleToScreen.Bounds(drawn);
    // One that would not show at all stays on its point; any part of it in the window brings the whole of it in.
    if (!evenOutOfSight && !camera.WorldOnScreen().Overlaps(onScreen)) return;

    const Rect screen = camera.WorldOnScreen().Grown(-kClearance);
    std::vector<Rect> apart;
    for (const Rect& rect : OverTheMap::ScreenRects()) apart.push_back(rect.Grown(kClearance));
    const std::optional<Vec2> move = MoveIntoFreeScreen(onScreen, screen, apart);
    if (!move || *move == Vec2{}) return;
    const Transform fromScreen = (camera.WorldToScreenTransform() * bubble.Parent()->WorldTransform()).Inverse();
    bubble.position += fromScreen(onScreen.Centre() + *move) - fromScreen(onScreen.Centre());
  }
};

void Stand(Node& bubble, bool evenOutOfSight) {
  ui::Origin(ui::kBottom)(bubble);
  ui::At(0, kTailLength)(bubble);
  PointerTarget* target = bubble.Get<PointerTarget>();
  if (!target) return;
  // A tap on the tail is a tap on the bubble, not a miss on the map below.
  target->overhang = theme::kBubbleOverhang;
  bubble.AddComponent<KeepsClear>().evenOutOfSight = evenOutOfSight;
}

}  // namespace

ui::View MapBubbleFrame(ui::Views bubbles) {
  return ui::WorldCanvas(ui::Stack(bubbles) | ui::Size(kRoom.x, kRoom.y), 2 * kBubbleZoom / kCanvasSize.y) |
         ui::Order(kMapBubbleOrder) | ui::Has<SteadySize>;
}

void StandsOnPoint(Node& bubble) { Stand(bubble, false); }
void StandsInSight(Node& bubble) { Stand(bubble, true); }

void OverTheMap::OnEnable() { Shown().push_back(this); }
void OverTheMap::OnDisable() { std::erase(Shown(), this); }

std::vector<Rect> OverTheMap::ScreenRects() {
  const Camera& camera = Camera::Main();
  const Transform toScreen = camera.WorldToScreenTransform();
  std::vector<Rect> rects;
  for (const OverTheMap* group : Shown()) {
    Rect rect = toScreen.Bounds(group->GetNode().WorldRect());
    if (group->toTheBottom) rect.min.y = std::min(rect.min.y, camera.WholeWindow().min.y);
    rects.push_back(rect);
  }
  return rects;
}

void OverTheMapToTheBottom(Node& node) { node.AddComponent<OverTheMap>().toTheBottom = true; }

std::optional<Vec2> MoveIntoFreeScreen(const Rect& rect, const Rect& screen, const std::vector<Rect>& controls) {
  // A move that only touches an edge fits, though its sums come out a little off.
  const Rect within = screen.Grown(kTouching);
  const auto fits = [&](Vec2 move) {
    const Rect moved = rect.Moved(move);
    return within.Contains(moved.min) && within.Contains(moved.max) &&
           std::ranges::none_of(controls,
                                [&](const Rect& control) { return control.Grown(-kTouching).Overlaps(moved); });
  };
  // The nearest place that fits is where the rectangle stays, or else on the edge of the screen or of a control: then
  // each of its two steps either lays one of the rectangle's edges on one of those edges or is nothing.
  std::vector<float> across{0, screen.min.x - rect.min.x, screen.max.x - rect.max.x};
  std::vector<float> up{0, screen.min.y - rect.min.y, screen.max.y - rect.max.y};
  for (const Rect& control : controls) {
    across.insert(across.end(), {control.min.x - rect.max.x, control.max.x - rect.min.x});
    up.insert(up.end(), {control.min.y - rect.max.y, control.max.y - rect.min.y});
  }
  std::optional<Vec2> best;
  for (const float x : across) {
    for (const float y : up) {
      const Vec2 move{x, y};
      if ((!best || move.Length() < best->Length()) && fits(move)) best = move;
    }
  }
  return best;
}

}  // namespace zorvane
