// Relays the end of a clip on its node. At the clip event "OnAnimEnd" it calls back; at "OnActiveFalse" it hides the
// node, which returns an effect to its pool.
#pragma once

#include "engine/core/component.h"

namespace zorvane {

class AnimEndEvent : public Component {
 public:
  void InitData(Action done) { actDone = std::move(done); }
  void OnAnimEnd();
  void OnActiveFalse() { Hide(); }

  void Awake() override;

 private:
  Action actDone;
};

}  // namespace zorvane
