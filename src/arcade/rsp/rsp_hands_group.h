// The two hands of a deal: the frog's on the left, the player's on the right.
#pragma once

#include "arcade/rsp/rsp_rules.h"
#include "engine/draw/image.h"

namespace zorvane {

Sprite HandPicture(bool isEnemy, RSPHand hand);

class RSPHandsGroup : public Component {
 public:
  void OnChangeImage(bool isEnemy, RSPHand hand);

  Ref<Image> imgEnemyHand;
  Ref<Image> imgPlayerHand;
};

}  // namespace zorvane
