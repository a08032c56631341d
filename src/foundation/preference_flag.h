// A yes or no that is kept in the device's preferences. It reads and is assigned like a bool, and caches nothing.
#pragma once

#include <string_view>

namespace zorvane {

class PreferenceFlag {
 public:
  explicit PreferenceFlag(std::string_view key, bool whenUnset = false) : key(key), whenUnset(whenUnset) {}
  PreferenceFlag(const PreferenceFlag&) = delete;

  operator bool() const;
  PreferenceFlag& operator=(bool value);

 private:
  const std::string_view key;
  const bool whenUnset;
};

}  // namespace zorvane
