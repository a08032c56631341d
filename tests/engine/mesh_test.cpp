#include "engine/draw/mesh.h"

#include <gtest/gtest.h>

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

// Where the drawing starts is looked for first where it started in the last frame; frame after frame, with the covering
// rectangles coming earlier, later, not at all or fewer than that place, it is where a mesh with no past finds it.
TEST(SkipHidden, WhereDrawingStartsDoesNotDependOnTheLastFrame) {
  const Rect halves[] = {{{0, 0}, {100, 100}}, {{0, 100}, {100, 200}}, {{0, 0}, {50, 200}}, {{50, 0}, {100, 200}}};
  const Rect whole{{}, kTarget};
  const Rect small{{10, 10}, {20, 20}};
  std::mt19937 random(7);
  Mesh kept;
  int covered = 0;
  for (int frame = 0; frame < 300; ++frame) {
    std::vector<Rect> covers(1 + random() % 10);
    for (Rect& rect : covers) {
      const unsigned pick = random() % 7;
      rect = pick == 0 ? whole : pick == 1 ? small : halves[pick % 4];
    }
    Build(kept, covers);
    Mesh fresh;
    Build(fresh, covers);
    ASSERT_EQ(kept.start, fresh.start) << "frame " << frame;
    ASSERT_EQ(kept.clears, fresh.clears) << "frame " << frame;
    covered += !fresh.clears;
  }
  EXPECT_GT(covered, 100);
  EXPECT_LT(covered, 290);
}

}  // namespace
}  // namespace zorvane
