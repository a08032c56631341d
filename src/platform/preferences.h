// Small values kept on the device between runs. Every change is on the disk when its call returns. Any thread may use
// them.
#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "platform/json.h"

namespace zorvane {

class Preferences {
 public:
  // A missing or damaged file gives empty preferences.
  explicit Preferences(std::string path);

  bool HasKey(std::string_view key) const { return !Get(key).IsNull(); }
  int GetInt(std::string_view key, int fallback = 0) const { return Get(key).AsInt(fallback); }
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  Json Get(std::string_view key) const;

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, value); }
  void Set(std::string_view key, Json value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

 private:
  const std::string path;
  mutable std::mutex mutex;
  Json values;
};

}  // namespace zorvane
