/*
 * Keeps a JSON object in memory as the working copy of a small file. The constructor loads it,
 * reads are answered from memory, and a change rewrites the whole file before the lock is
 * released, so writes reach the disk in the order of the changes.
 */
#include "platform/preferences.h"

#include "platform/files.h"

namespace zorvane {

constexpr int kIndent = 2;

namespace {

// A few keys and values.
constexpr size_t kLongestFile = 1 << 20;

// Whatever does not parse to an object is replaced by an empty one, so the other methods can rely
// on `values` being an object.
Json ReadValues(const std::string& path) {
  const OwnFile file = ReadOwnFile(path, kLongestFile);
  const std::optional<Json> values = Json::Parse(file.status == OwnFile::Status::Read ? file.bytes : "");
  return values && values->IsObject() ? *values : Json::Object();
}

}  // namespace

// `path` is declared before `values` in the class, so it is already set when ReadValues uses it.
Preferences::Preferences(std::string file) : path(std::move(file)), values(ReadValues(path)) {
  // A write that was cut short, or whatever else stands at its draft's name.
  ClearName(path + ".tmp");
}

// Takes no lock itself: Get does, and locking the same std::mutex twice on one thread is not
// allowed.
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
  // Setting an equal value again costs no disk write.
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
