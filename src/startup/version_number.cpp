/*
 * Makes a version comparable by erasing its points and parsing what is left.
 */
#include "startup/version_number.h"

#include "foundation/list_extras.h"
#include "platform/device.h"

namespace zorvane {

// The parts need fixed widths to compare rightly: "1.0.4" makes 104, below the 10004 of "1.00.04".
std::optional<int> ParseVersion(std::string_view version) {
  std::string digits(version);
  std::erase(digits, '.');
  return ListExtras::ParseInt(digits);
}

int VersionNumber(std::string_view version) {
  constexpr int kFirstVersion = 10000;
  return ParseVersion(version).value_or(kFirstVersion);
}

int AppVersionNumber() { return VersionNumber(Device::Current().GetSettings().appVersion); }

}  // namespace zorvane
