// Moves a map's boats, trees and clouds, and switches off those that are far from the view. A frame checks only a few
// of them, so the cost does not grow with the map.
#pragma once

#include <vector>

#include "engine/core/node.h"
#include "hunt/map/map_file.h"

namespace zorvane {

class MapDecoration : public Component {
 public:
  // The node's parents must stay at the world's origin.
  void Add(Node& picture, const MapMotion& motion);

  void LateUpdate() override;

 private:
  static constexpr std::size_t iObjectsPerFrame = 50;
  static constexpr float fExpandSize = 1.5f;  // of the view, so that a drawing is on before it scrolls into sight

  struct Moving {
    Ref<Node> node;
    MapMotion motion;
    Rect bounds;
  };

  void Cull();
  static void Move(Node& node, const MapMotion& motion);

  std::vector<Moving> listChildren;
  std::size_t nextToCull = 0;
  Rect boundsCamera;  // as it was when the present round began
};

}  // namespace zorvane
