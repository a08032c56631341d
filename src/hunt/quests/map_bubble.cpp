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
    const Transform toScreen = camera.WorldToScreenTransform() * bubble.Parent()->WorldTransform();
    const Rect screen = camera.WorldOnScreen().Grown(-kClearance);
    const std::vector<Rect> controls = OverTheMap::ScreenRects();
    const Vec2 point = toScreen({});
    const bool inSight = screen.Contains(point) &&
                         std::ranges::none_of(controls, [&](const Rect& rect) { return rect.Contains(point); });
    if (!inSight && !evenOutOfSight) return;

    const PointerTarget* target = bubble.Get<PointerTarget>();
    const Rect local = bubble.LocalRect();
    const Rect drawn{local.min - target->overhang.min, local.max + target->overhang.max};
    const Transform bubbleToScreen = camera.WorldToScreenTransform() * bubble.WorldTransform();
    const Rect onScreen = bubbleToScreen.Bounds(drawn);
    std::vector<Rect> apart;
    for (const Rect& rect : controls) apart.push_back(rect.Grown(kClearance));
    const std::optional<Vec2> move = MoveIntoFreeScreen(onScreen, screen, apart);
    if (!move || *move == Vec2{}) return;
    const Transform fromScreen = toScreen.Inverse();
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
  const Transform toScreen = Camera::Main().WorldToScreenTransform();
  std::vector<Rect> rects;
  for (const OverTheMap* group : Shown()) rects.push_back(toScreen.Bounds(group->GetNode().WorldRect()));
  return rects;
}

std::optional<Vec2> MoveIntoFreeScreen(const Rect& rect, const Rect& screen, const std::vector<Rect>& controls) {
  const auto fits = [&](Vec2 move) {
    const Rect moved = rect.Moved(move);
    return screen.Contains(moved.min) && screen.Contains(moved.max) &&
           std::ranges::none_of(controls, [&](const Rect& control) { return control.Overlaps(moved); });
  };
  // Each way out of the screen's edges and of each control it meets, and out of whatever that move meets in turn.
  const auto waysOut = [&](Vec2 move, std::vector<Vec2>& ways) {
    const Rect moved = rect.Moved(move);
    if (moved.min.x < screen.min.x) ways.push_back(move + Vec2{screen.min.x - moved.min.x, 0});
    if (moved.max.x > screen.max.x) ways.push_back(move + Vec2{screen.max.x - moved.max.x, 0});
    if (moved.min.y < screen.min.y) ways.push_back(move + Vec2{0, screen.min.y - moved.min.y});
    if (moved.max.y > screen.max.y) ways.push_back(move + Vec2{0, screen.max.y - moved.max.y});
    for (const Rect& control : controls) {
      if (!control.Overlaps(moved)) continue;
      ways.push_back(move + Vec2{control.min.x - moved.max.x, 0});
      ways.push_back(move + Vec2{control.max.x - moved.min.x, 0});
      ways.push_back(move + Vec2{0, control.min.y - moved.max.y});
      ways.push_back(move + Vec2{0, control.max.y - moved.min.y});
    }
  };
  std::vector<Vec2> tried{{}};
  for (int depth = 0, from = 0; depth < 3; ++depth) {
    const int to = static_cast<int>(tried.size());
    for (int i = from; i < to; ++i) waysOut(tried[i], tried);
    from = to;
  }
  std::optional<Vec2> best;
  for (const Vec2 move : tried) {
    if (fits(move) && (!best || move.Length() < best->Length())) best = move;
  }
  return best;
}

}  // namespace zorvane
