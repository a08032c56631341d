// The outlines that the painter traced in the last frames, so that a shape that has not changed is not traced again: a
// rounded rectangle or an ellipse, by its rectangle, radius and place on the target.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math.h"

namespace zorvane {

class ShapeCache {
 public:
  enum class Kind : std::uint8_t { RoundRect, Ellipse };
  using Key = std::array<std::uint32_t, 12>;

  struct Traced {
    std::vector<Vec2> path;    // in target pixels, without repeated points
    std::vector<Vec2> mitres;  // for the closed outline
    float winding = 1;
  };

  static Key KeyOf(Kind kind, const Rect& rect, float radius, const Transform& toTarget);

  // The outline kept under the key, if there is one; it is then kept for the next frame too.
  const Traced* Find(const Key& key);
  const Traced& Keep(const Key& key, const Traced& traced);
  // Forgets what this frame did not draw.
  void EndFrame();
  void Clear() { entries.clear(); }

  std::size_t Size() const { return entries.size(); }

 private:
  struct Hash {
    std::size_t operator()(const Key& key) const;
  };
  struct Entry {
    Traced traced;
    std::uint64_t frame = 0;
  };

  std::unordered_map<Key, Entry, Hash> entries;
  std::uint64_t frame = 0;
};

}  // namespace zorvane
