// Holding a power button pours the player's volts into a gauge, slowly at first and then faster and faster. The catch
// gauge and the arcade's unlock gauges share this rule; each says what its target is and what a full one does.
//
// Nothing is saved here. The owner saves UserInfo and its own block when the button is released.
#pragma once

#include <functional>

#include "engine/core/component.h"

namespace zorvane {

// How many volts each step moves, and when the steps come. The track races pour their drinks at the same pace.
class InjectionPace {
 public:
  // Lets a frame go by, and tells whether a step is due in it.
  bool Advance(float frameSeconds);
  // The volts of this step. Being held back by `most` also slows the steps that follow.
  int Take(int most);

 private:
  float boltWaitTime = 0;
  float fBoltInjectCount = 1;
};

class VoltInjector : public Component {
 public:
  struct Target {
    // Finds the stored count. It is asked at every step, since a save record may move.
    std::function<int&()> count;
    int maximum = 0;
    Action onStep;  // redraws the gauge
    Action onFull;  // runs a moment after the last volt
  };

  // Starts pouring and tells whether it did. Without volts it shows a notice; during a pour it does nothing.
  bool Begin(Target next);
  void End() { isInjectionTime = false; }
  bool IsInjecting() const { return isInjectionTime; }

  void Update() override;

 private:
  void InjectBolt();
  void PlayChargingSound();

  Target target;
  InjectionPace pace;
  bool isInjectionTime = false;
  float fSFXAudio = 0;
};

}  // namespace zorvane
