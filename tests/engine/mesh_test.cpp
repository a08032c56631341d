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

void AddQuad(Mesh& mesh, const Rect& rect) {
  int last = 0;
  for (const Vec2 corner : {rect.min, Vec2{rect.max.x, rect.min.y}, rect.max, Vec2{rect.min.x, rect.max.y}})
    last = mesh.Add({corner, {255, 255, 255, 255}, {}});
  mesh.Quad(last - 3, last - 2, last - 1, last);
}

// A picture under opaque rectangles drawn after it keeps only what they leave of it: nothing where one of them holds it
// all, or where two do together.
TEST(CutHidden, APieceKeepsWhatTheRectanglesAfterItLeave) {
  const Rect piece{{10, 10}, {60, 110}};
  struct Case {
    const char* what;
    std::vector<Rect> after;
    float left;
  };
  const Case cases[] = {
      {"one holds it all", {{{0, 0}, {80, 150}}}, 0},
      {"two hold it together", {{{0, 0}, {80, 60}}, {{0, 60}, {80, 150}}}, 0},
      {"one holds its lower half", {{{0, 0}, {80, 60}}}, 50 * 50},
      {"one beside it", {{{70, 0}, {100, 150}}}, 50 * 100},
  };
  for (const Case& c : cases) {
    Mesh mesh;
    mesh.Use({nullptr, {{}, kTarget}}, {});
    mesh.MarkPiece();
    AddQuad(mesh, piece);
    float covered = 0;
    for (const Rect& rect : c.after) {
      mesh.Covers(rect);
      AddQuad(mesh, rect);
      covered += rect.Width() * rect.Height();
    }
    mesh.CutHidden(kTarget);
    EXPECT_FLOAT_EQ(mesh.FilledArea(kTarget), kTarget.x * kTarget.y + covered + c.left) << c.what;
  }
}

}  // namespace
}  // namespace zorvane
