/*
 * Keeps a yes or no as a stored 1 or 0; any other stored number reads as false.
 */
#include "foundation/preference_flag.h"

#include "platform/device.h"

namespace zorvane {

PreferenceFlag::operator bool() const { return Device::Current().Prefs().GetInt(key, whenUnset ? 1 : 0) == 1; }

PreferenceFlag& PreferenceFlag::operator=(bool value) {
  Device::Current().Prefs().SetInt(key, value ? 1 : 0);
  return *this;
}

}  // namespace zorvane
