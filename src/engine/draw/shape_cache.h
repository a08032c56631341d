// The outlines that the painter traced in the last frames, so that a shape that has not changed is not traced again: a
// rounded rectangle or an ellipse, by its rectangle, radius and place on the target. With each is kept what its fills
// added to the mesh, by all that those depend on, so that a fill that is the same as in the last frame is copied.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/draw/mesh.h"
#include "engine/math.h"

namespace zorvane {

class ShapeCache {
 public:
  enum class Kind : std::uint8_t { RoundRect, Ellipse };
  using Key = std::array<std::uint32_t, 12>;

  // What one fill of an outline added to the mesh, in the batch under way and in the batches that it started.
  struct Fill {
    // Its paint, shading, clipping, solid parts and the batch under way when it began, bit for bit.
    using Key = std::array<std::uint32_t, 33>;

    Key key{};
    bool recorded = false;  // a fill is recorded the second time that it is seen, so that one that changes costs little
    std::uint64_t frame = 0;
    std::vector<Mesh::Vertex> vertices;
    std::vector<int> indices;  // as they were in the mesh
    int base = 0;              // what the batch under way counted its first vertex as
    int indicesUnderWay = 0;   // the first of the indices that are in the batch under way
    // Counted from the batch under way, the fill's first vertex and its first index.
    std::vector<Mesh::Batch> batches;
    std::vector<Mesh::Cover> covers;
    std::vector<Mesh::Piece> pieces;
  };

  struct Traced {
    std::vector<Vec2> path;    // in target pixels, without repeated points
    std::vector<Vec2> mitres;  // for the closed outline
    float winding = 1;
    Rect bounds;  // of the path
    std::vector<Fill> fills;
  };

  static Key KeyOf(Kind kind, const Rect& rect, float radius, const Transform& toTarget);

  // The outline kept under the key, if there is one; it is then kept for the next frame too.
  Traced* Find(const Key& key);
  Traced& Keep(const Key& key, Traced traced);
  // The fill of the outline under the key, kept for the next frame: recorded, or to be recorded now when its key was
  // seen in the last frame. Null the first time.
  Fill* FillOf(Traced& traced, const Fill::Key& key);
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
