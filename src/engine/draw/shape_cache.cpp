#include "engine/draw/shape_cache.h"

#include <bit>

namespace zorvane {

ShapeCache::Key ShapeCache::KeyOf(Kind kind, const Rect& rect, float radius, const Transform& toTarget) {
  const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
  return {static_cast<std::uint32_t>(kind),
          bits(rect.min.x),
          bits(rect.min.y),
          bits(rect.max.x),
          bits(rect.max.y),
          bits(radius),
          bits(toTarget.xAxis.x),
          bits(toTarget.xAxis.y),
          bits(toTarget.yAxis.x),
          bits(toTarget.yAxis.y),
          bits(toTarget.origin.x),
          bits(toTarget.origin.y)};
}

std::size_t ShapeCache::Hash::operator()(const Key& key) const {
  std::uint64_t hash = 14695981039346656037ull;
  for (const std::uint32_t word : key) hash = (hash ^ word) * 1099511628211ull;
  return static_cast<std::size_t>(hash);
}

const ShapeCache::Traced* ShapeCache::Find(const Key& key) {
  const auto entry = entries.find(key);
  if (entry == entries.end()) return nullptr;
  entry->second.frame = frame;
  return &entry->second.traced;
}

const ShapeCache::Traced& ShapeCache::Keep(const Key& key, const Traced& traced) {
  Entry& entry = entries[key];
  entry = {traced, frame};
  return entry.traced;
}

void ShapeCache::EndFrame() {
  std::erase_if(entries, [&](const auto& entry) { return entry.second.frame != frame; });
  ++frame;
}

}  // namespace zorvane
