#include "hunt/quests/map_bubble.h"

#include <algorithm>

#include "engine/draw/camera.h"

namespace zorvane {
namespace {

constexpr float kTailLength = 46;
constexpr Vec2 kRoom{1200, 2000};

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
}

}  // namespace zorvane
