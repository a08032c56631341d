// Keeps the view inside the bound that the map gives. The bound's bottom edge is lowered by all that the interface
// hides there, the banner included, so that the map's lower edge can be brought up into sight.
#pragma once

#include <vector>

#include "engine/core/node.h"

namespace zorvane {

class FindPictureCameraBoundReflash : public Component {
 public:
  Ref<Node> uiImage;  // the interface along the bottom of the screen

  // Call it after changing the camera's size. A change of the interface is noticed without.
  void AdjustCameraBounds();
  // Around the bound that the map gives, before it is lowered; empty before the map has given one.
  Rect Bounds() const;

  void Awake() override;
  void LateUpdate() override;

 private:
  float HiddenWorldHeight() const;

  std::vector<Vec2> originalColliderPoints;
  float loweredBy = 0;
};

}  // namespace zorvane
