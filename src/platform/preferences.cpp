#include "platform/preferences.h"

#include "platform/files.h"

namespace zorvane {

constexpr int kIndent = 2;

Preferences::Preferences(std::string file)
    : path(std::move(file)), values(Json::Parse(ReadFile(path).value_or("")).value_or(Json::Object())) {}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const Json value = Get(key);
  return value.IsString() ? value.AsString() : std::string(fallback);
}

Json Preferences::Get(std::string_view key) const {
  const std::lock_guard lock(mutex);
  return values[key];
}

void Preferences::Set(std::string_view key, Json value) {
  const std::lock_guard lock(mutex);
  if (values[key] == value) return;
  values.Set(key, std::move(value));
  WriteFileAtomically(path, values.Dump(kIndent));
}

void Preferences::DeleteKey(std::string_view key) {
  const std::lock_guard lock(mutex);
  if (values.Remove(key)) WriteFileAtomically(path, values.Dump(kIndent));
}

void Preferences::DeleteAll() {
  const std::lock_guard lock(mutex);
  values = Json::Object();
  WriteFileAtomically(path, values.Dump(kIndent));
}

}  // namespace zorvane
