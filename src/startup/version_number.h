// Versions are compared as the numbers that their texts make without the points: "1.00.04" is 10004.
#pragma once

#include <string>

namespace zorvane {

// 10000 for a text that makes no number.
int VersionNumber(std::string version);
int AppVersionNumber();

}  // namespace zorvane
