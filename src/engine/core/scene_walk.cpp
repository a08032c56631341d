#include "engine/core/scene_walk.h"

#include <algorithm>
#include <tuple>

#include "engine/core/world.h"
#include "engine/draw/camera.h"

namespace zorvane {

void SceneWalk::Collect(Wanted wanted, std::vector<PlacedNode>& nodes) {
  const Camera& camera = Camera::Main();
  const Transform worldToScreen = camera.WorldToScreenTransform();
  nodes.clear();
  Visit(World::Current().Root(),
        {.toScreen = worldToScreen,
         .clip = {{}, camera.ScreenSize()},
         .restScale = worldToScreen.xAxis.x,
         .canvasOrder = kWorldOrder},
        wanted, nodes);

  const auto isBelow = [](const PlacedNode& a, const PlacedNode& b) {
    return std::tie(a.canvasOrder, a.order) < std::tie(b.canvasOrder, b.order);
  };
  if (!std::is_sorted(nodes.begin(), nodes.end(), isBelow)) std::stable_sort(nodes.begin(), nodes.end(), isBelow);
}

const std::vector<PointerTarget*>& SceneWalk::PointerTargetsOf(const Node& node) { return node.pointerTargets; }

void SceneWalk::Visit(const Node& node, PlacedNode placed, Wanted wanted, std::vector<PlacedNode>& nodes) {
  if (node.canvas != CanvasKind::None) node.UpdateLayout();
  if (node.canvas == CanvasKind::Screen) {
    const Transform canvasToScreen = Camera::Main().CanvasToScreen();
    placed = {.toScreen = canvasToScreen,
              .clip = {{}, Camera::Main().ScreenSize()},
              .restScale = canvasToScreen.xAxis.x,
              .canvasOrder = node.order.value_or(0)};
  } else if (node.order) {
    placed.order = *node.order;
  }

  placed.node = &node;
  placed.toScreen = placed.toScreen * node.LocalTransform();
  placed.rect = node.PlacedRect();
  placed.restScale *= std::max(std::abs(node.scale.x), std::abs(node.scale.y));
  placed.tint = placed.tint * node.tint;
  placed.tint.a *= Clamp01(node.alpha * node.pose.alpha);
  placed.grey = placed.grey || node.grey;

  if (wanted == Wanted::Graphics && placed.tint.a <= 0) return;
  if (wanted == Wanted::Graphics ? !node.graphics.empty() : !node.pointerTargets.empty()) nodes.push_back(placed);

  if (node.clipsChildren) placed.clip = placed.clip.Intersection(placed.toScreen.Bounds(placed.rect));
  if (placed.clip.Width() <= 0 || placed.clip.Height() <= 0) return;
  for (const auto& child : node.children) {
    if (child->activeSelf) Visit(*child, placed, wanted, nodes);
  }
}

}  // namespace zorvane
