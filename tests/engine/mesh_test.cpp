#include "engine/draw/mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <tuple>

#include "engine/core/crew.h"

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

// What a mesh holds, field by field, to compare two.
struct Held {
  std::vector<std::tuple<float, float, std::uint32_t, float, float>> vertices;
  std::vector<int> indices;
  std::vector<std::tuple<SDL_Texture*, float, float, float, float, bool, float, float, int, int>> batches;
  std::vector<std::tuple<float, float, float, float, int, int>> covers;
  std::vector<std::tuple<int, int, int, int, bool>> pieces;
  int firstInterfaceBatch;

  explicit Held(const Mesh& mesh) : firstInterfaceBatch(mesh.firstInterfaceBatch) {
    for (const Mesh::Vertex& v : mesh.vertices) {
      std::uint32_t colour = 0;
      std::memcpy(&colour, &v.color, sizeof colour);
      vertices.emplace_back(v.position.x, v.position.y, colour, v.uv.x, v.uv.y);
    }
    indices = mesh.indices;
    for (const Mesh::Batch& b : mesh.batches) {
      const Rect& clip = b.style.clip;
      batches.emplace_back(b.style.texture, clip.min.x, clip.min.y, clip.max.x, clip.max.y, b.style.opaque, b.white.x,
                           b.white.y, b.firstVertex, b.firstIndex);
    }
    for (const Mesh::Cover& c : mesh.covers)
      covers.emplace_back(c.rect.min.x, c.rect.min.y, c.rect.max.x, c.rect.max.y, c.from.batch, c.from.index);
    for (const Mesh::Piece& p : mesh.pieces)
      pieces.emplace_back(p.at.batch, p.at.index, p.firstVertex, p.corners, p.quad);
  }
  friend bool operator==(const Held&, const Held&) = default;
};

// A random frame, as steps that each add to a mesh: batches of a few styles, opaque quads that cover what they fill,
// pictures that can be cut, fans, and the start of the interface. Each step that can begin a part of the frame begins
// with a batch, as what a node draws does. The place of plain white is one for all, as it is on one texture.
std::vector<std::pair<bool, std::function<void(Mesh&)>>> RandomSteps(std::mt19937& random, int count,
                                                                     bool withInterface) {
  const Mesh::Style styles[] = {
      {nullptr, {{0, 0}, kTarget}, false}, {nullptr, {{0, 0}, kTarget}, true}, {nullptr, {{10, 10}, {90, 190}}, false}};
  const auto coordinate = [&](float most) { return static_cast<float>(random() % static_cast<int>(most)); };
  const auto rect = [&] {
    const Vec2 a{coordinate(kTarget.x), coordinate(kTarget.y)};
    const Vec2 b{coordinate(kTarget.x), coordinate(kTarget.y)};
    return Rect{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1}};
  };
  std::vector<std::pair<bool, std::function<void(Mesh&)>>> steps;
  const int interfaceAt = withInterface ? static_cast<int>(random() % count) : -1;
  for (int i = 0; i < count; ++i) {
    if (i == interfaceAt) steps.emplace_back(true, [](Mesh& mesh) { mesh.StartInterface(); });
    const Mesh::Style style = styles[random() % 3];
    const Rect at = rect();
    const int kind = static_cast<int>(random() % 3);
    const int corners = 3 + static_cast<int>(random() % 5);
    steps.emplace_back(i != interfaceAt, [=](Mesh& mesh) {
      mesh.Use(style, {0.5f, 0.5f});
      if (kind == 0) {
        mesh.Covers(at);
        AddQuad(mesh, at);
      } else if (kind == 1) {
        mesh.MarkPiece();
        AddQuad(mesh, at);
      } else {
        mesh.MarkFan(corners);
        int first = 0;
        Mesh::Vertex* vertex = mesh.AddVertices(corners, first);
        for (int c = 0; c < corners; ++c)
          vertex[c] = {at.At(Vec2::FromAngle(360.f * c / corners) / 2 + Vec2{.5f, .5f}), {}, {}};
        for (int c = 2; c < corners; ++c) mesh.Triangle(first, first + c - 1, first + c);
      }
    });
  }
  return steps;
}

// Built in parts that are then added up, one by one or all at once on several threads, a frame holds what it holds
// built whole: the same vertices, indices and batches, and covers and pieces in the same places, wherever the parts
// begin, whether one starts the interface or a later one does.
TEST(Append, AFrameBuiltInPartsIsTheFrameBuiltWhole) {
  std::mt19937 random(11);
  Crew crew(3);
  for (int frame = 0; frame < 300; ++frame) {
    const auto steps = RandomSteps(random, 20 + static_cast<int>(random() % 60), frame % 3 != 0);
    Mesh whole;
    Mesh added;
    Mesh together;
    for (Mesh* mesh : {&whole, &added, &together}) {
      mesh->Use({nullptr, {{}, kTarget}, true}, {0.5f, 0.5f});
      AddQuad(*mesh, {{}, kTarget});
    }
    for (const auto& [canBegin, step] : steps) step(whole);
    std::vector<Mesh> parts(1);
    for (std::size_t i = 0; i < steps.size(); ++i) {
      if (steps[i].first && random() % 3 == 0) parts.emplace_back();
      steps[i].second(parts.back());
    }
    for (const Mesh& part : parts) added.Append(part);
    together.Append(parts, &crew);
    ASSERT_TRUE(Held(added) == Held(whole)) << "frame " << frame;
    ASSERT_TRUE(Held(together) == Held(whole)) << "frame " << frame;
  }
}

// Shared out among threads, cutting the pieces leaves what cutting them on one thread does.
TEST(CutHidden, SharedOutItCutsAsOnOneThread) {
  std::mt19937 random(5);
  Crew crew(3);
  for (int frame = 0; frame < 60; ++frame) {
    // Enough pieces to be shared out.
    const auto steps = RandomSteps(random, 500 + static_cast<int>(random() % 500), false);
    Mesh alone;
    Mesh shared;
    for (Mesh* mesh : {&alone, &shared}) {
      mesh->Use({nullptr, {{}, kTarget}, true}, {});
      AddQuad(*mesh, {{}, kTarget});
      for (const auto& step : steps) step.second(*mesh);
    }
    alone.CutHidden(kTarget);
    shared.CutHidden(kTarget, &crew);
    ASSERT_TRUE(Held(shared) == Held(alone)) << "frame " << frame;
  }
}

}  // namespace
}  // namespace zorvane
