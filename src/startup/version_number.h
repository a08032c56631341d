// Versions are compared as the numbers that their texts make without the points: "1.00.04" is 10004.
#pragma once

#include <optional>
#include <string_view>

namespace zorvane {

std::optional<int> ParseVersion(std::string_view version);
// 10000 for a text that makes no number.
int VersionNumber(std::string_view version);
int AppVersionNumber();

}  // namespace zorvane
