/*
 * Resolves picture keys to files and hands out sprites that point into one shared map. Entries are
 * refilled in place and not erased, and a map's nodes do not move, so sprites keep their pointers
 * and see what Refresh finds.
 */
#include "engine/draw/sprite.h"

#include <map>

#include "engine/content/content.h"
#include "engine/draw/bitmap.h"
#include "platform/log.h"

namespace zorvane {
namespace {

std::map<std::string, Sprite::File, std::less<>> files;

// From pixels counted from the top left to fractions from the bottom left.
Rect Fractions(const Rect& pixels, Vec2 size) {
  if (pixels.Width() <= 0 || pixels.Height() <= 0) return {};
  // The vertical axis flips: in a picture of 100 by 200, pixels (10, 20) to (60, 120) become (0.1,
  // 0.4) to (0.6, 0.9).
  return {{pixels.min.x / size.x, 1 - pixels.max.y / size.y}, {pixels.max.x / size.x, 1 - pixels.min.y / size.y}};
}

void LookUp(Sprite::File& file) {
  file.path.clear();
  file.opaque = {};
  for (const char* extension : {".png", ".jpg"}) {
    if (const auto size = Bitmap::SizeOf(file.key + extension)) {
      file.path = file.key + extension;
      file.pixels = *size;
      if (const auto opaque = Bitmap::OpaqueRectOf(file.path)) file.opaque = Fractions(*opaque, *size);
      return;
    }
  }
}

}  // namespace

Sprite::Sprite(std::string_view key) : Sprite(Find(key)) {
  if (!*this && !key.empty()) LogError("There is no picture \"{0}\".", key);
}

Sprite Sprite::Find(std::string_view key) {
  if (key.empty()) return {};
  auto entry = files.find(key);
  if (entry == files.end()) entry = files.emplace(key, File{.key = std::string(key)}).first;
  // A key without a picture is looked up again at each call, so it can still be found later.
  if (entry->second.path.empty()) LookUp(entry->second);
  Sprite sprite;
  sprite.file = &entry->second;
  return sprite;
}

void Sprite::Refresh() {
  for (auto& [key, file] : files) LookUp(file);
}

}  // namespace zorvane
