// The find event's answer to a find: nothing flies to the list; a Wembel jumps out of its hiding place instead.
#pragma once

#include "engine/ui/view.h"

namespace zorvane {

// Its node covers the canvas and is the pool of the effects.
class FindWembelEffectGroup : public Component {
 public:
  void OnEffect(Vec2 vecPos);
};

}  // namespace zorvane
