/*
 * Turns each call into at most one request to the device, reading the player's switch anew every
 * time.
 */
#include "foundation/vibration_manager.h"

#include "platform/device.h"

namespace zorvane {

void VibrationManager::Vibrate(int milliseconds, int amplitude) {
  constexpr int kStrongest = 255;
  if (!isVibration) return;
  Vibration vibration{milliseconds};
  if (amplitude >= 1 && amplitude <= kStrongest) vibration.amplitude = amplitude;
  Device::Current().Vibrate(vibration);
}

}  // namespace zorvane
