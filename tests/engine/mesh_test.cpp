#include "engine/draw/mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>

namespace zorvane {
namespace {

constexpr Vec2 kTarget{100, 200};

// A frame of opaque rectangles, each followed by its triangles, on the mesh given.
void Build(Mesh& mesh, const std::vector<Rect>& covers) {
  mesh.Clear();
  mesh.Use({nullptr, {{}, kTarget}}, {});
  for (const Rect& rect : covers) {
    mesh.Covers(rect);
    mesh.Triangle(0, 1, 2);
  }
  mesh.SkipHidden(kTarget);
}

// The last of the rectangles from which on those together cover the target, found square by square; all lie on a grid
// of tens.
std::optional<int> LastCovering(const std::vector<Rect>& covers) {
  for (int first = static_cast<int>(covers.size()) - 1; first >= 0; --first) {
    bool all = true;
    for (float x = 5; x < kTarget.x && all; x += 10) {
      for (float y = 5; y < kTarget.y && all; y += 10) {
        all = std::any_of(covers.begin() + first, covers.end(), [&](const Rect& r) { return r.Contains({x, y}); });
      }
    }
    if (all) return first;
  }
  return std::nullopt;
}

// Where the drawing starts is looked for first where it started in the last frame; frame after frame, with the covering
// rectangles coming earlier, later, not at all or fewer than that place, it is where they cover the target from, and
// where a mesh with no past finds it.
TEST(SkipHidden, WhereDrawingStartsDoesNotDependOnTheLastFrame) {
  const Rect halves[] = {{{0, 0}, {100, 100}}, {{0, 100}, {100, 200}}, {{0, 0}, {50, 200}}, {{50, 0}, {100, 200}}};
  std::mt19937 random(7);
  const auto tens = [&](int most) { return 10.f * static_cast<float>(random() % (most + 1)); };
  Mesh kept;
  int covered = 0;
  for (int frame = 0; frame < 400; ++frame) {
    std::vector<Rect> covers(1 + random() % 10);
    for (Rect& rect : covers) {
      const unsigned pick = random() % 8;
      if (pick == 0) {
        rect = {{}, kTarget};
      } else if (pick < 5) {
        rect = halves[pick - 1];
      } else {
        // Any rectangle on the grid, from a square to the whole.
        const int x = static_cast<int>(random() % 10);
        const int y = static_cast<int>(random() % 20);
        const Vec2 from{10 * x, 10 * y};
        rect = {from, from + Vec2{10 + tens(9 - x), 10 + tens(19 - y)}};
      }
    }
    Build(kept, covers);
    Mesh fresh;
    Build(fresh, covers);
    ASSERT_EQ(kept.start, fresh.start) << "frame " << frame;
    ASSERT_EQ(kept.clears, fresh.clears) << "frame " << frame;
    const std::optional<int> last = LastCovering(covers);
    ASSERT_EQ(kept.clears, !last) << "frame " << frame;
    if (last) {
      ASSERT_EQ(kept.start, (Mesh::Place{0, 3 * *last})) << "frame " << frame;
    }
    covered += !fresh.clears;
  }
  EXPECT_GT(covered, 100);
  EXPECT_LT(covered, 390);
}

}  // namespace
}  // namespace zorvane
