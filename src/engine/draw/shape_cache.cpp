/*
 * Stamps each outline and each recorded fill with the number of the frame that last used it, and
 * drops by stamp what has gone unused. The outline comes from Find or, after a miss, from Keep,
 * and is then passed to FillOf. EndFrame has to come after the frame's last lookup, since it moves
 * the count on.
 */
#include "engine/draw/shape_cache.h"

#include <algorithm>
#include <bit>

namespace zorvane {

ShapeCache::Key ShapeCache::KeyOf(Kind kind, const Rect& rect, float radius, const Transform& toTarget) {
  // Compared by bits, 0 and -0 give different keys, which costs only another tracing, while a NaN
  // still matches itself.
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

ShapeCache::Traced* ShapeCache::Find(const Key& key) {
  const auto entry = entries.find(key);
  if (entry == entries.end()) return nullptr;
  entry->second.frame = frame;
  return &entry->second.traced;
}

ShapeCache::Traced& ShapeCache::Keep(const Key& key, Traced traced) {
  Entry& entry = entries[key];
  entry = {std::move(traced), frame};
  return entry.traced;
}

ShapeCache::Fill* ShapeCache::FillOf(Traced& traced, const Fill::Key& key) {
  // An outline is mostly filled in one way, and seldom in more than a few.
  constexpr std::size_t kMostFills = 4;
  std::vector<Fill>& fills = traced.fills;
  for (Fill& fill : fills) {
    if (fill.key != key) continue;
    fill.frame = frame;
    return &fill;
  }
  // In frame 7 a fill stamped 6 stays and one stamped 5 goes.
  std::erase_if(fills, [&](const Fill& fill) { return fill.frame + 1 < frame; });
  if (fills.size() >= kMostFills) {
    fills.erase(
        std::min_element(fills.begin(), fills.end(), [](const Fill& a, const Fill& b) { return a.frame < b.frame; }));
  }
  // Erasing and appending move the fills, so a pointer from an earlier call for this outline does
  // not outlive a miss.
  fills.push_back({.key = key, .frame = frame});
  return nullptr;
}

void ShapeCache::EndFrame() {
  std::erase_if(entries, [&](const auto& entry) { return entry.second.frame != frame; });
  ++frame;
}

}  // namespace zorvane
