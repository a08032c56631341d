#include "hunt/quests/map_bubble.h"

#include <algorithm>

#include "engine/draw/camera.h"
#include "engine/ui/pointer_target.h"
#include "foundation/theme/panels.h"

namespace zorvane {
namespace {

constexpr float kTailLength = 46;
constexpr Vec2 kRoom{1200, 2000};
// The part of the screen that the controls leave free, in canvas units.
constexpr Rect kFreeScreen{{-570, -500}, {590, 1200}};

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

}  // namespace

ui::View MapBubbleFrame(ui::Views bubbles) {
  return ui::WorldCanvas(ui::Stack(bubbles) | ui::Size(kRoom.x, kRoom.y), 2 * kBubbleZoom / kCanvasSize.y) |
         ui::Order(kMapBubbleOrder) | ui::Has<SteadySize>;
}

void StandsOnPoint(Node& bubble) {
  ui::Origin(ui::kBottom)(bubble);
  ui::At(0, kTailLength)(bubble);
  // A tap on the tail is a tap on the bubble, not a miss on the map below.
  if (PointerTarget* target = bubble.Get<PointerTarget>()) target->overhang = theme::kBubbleOverhang;
}

void ShiftIntoView(Node& bubble) {
  StandsOnPoint(bubble);
  const Transform toFrame = bubble.Parent()->WorldTransform().Inverse() * Camera::Main().CanvasToWorld();
  const Rect free = toFrame.Bounds(kFreeScreen);
  const Vec2 size = bubble.Size();
  bubble.position = {std::min(std::max(0.f, free.min.x + size.x / 2), free.max.x - size.x / 2),
                     std::min(std::max(kTailLength, free.min.y), free.max.y - size.y)};
}

}  // namespace zorvane
