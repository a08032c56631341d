#include "startup/version_number.h"

#include "foundation/list_extras.h"
#include "platform/device.h"

namespace zorvane {

int VersionNumber(std::string version) {
  constexpr int kFirstVersion = 10000;
  std::erase(version, '.');
  return ListExtras::ParseInt(version).value_or(kFirstVersion);
}

int AppVersionNumber() { return VersionNumber(Device::Current().GetSettings().appVersion); }

}  // namespace zorvane
