// Short vibrations on finds, misses and game events, unless the player has switched them off.
#pragma once

#include "foundation/preference_flag.h"
#include "foundation/singleton.h"

namespace zorvane {

class VibrationManager : public Singleton<VibrationManager> {
 public:
  PreferenceFlag isVibration{"IsVibration", true};

  // An amplitude outside 1 to 255 stands for the device's own strength.
  void Vibrate(int milliseconds, int amplitude);
};

}  // namespace zorvane
