#include <gmock/gmock.h>
#undef ACTION  // the views have one of their own

#include <functional>

#include "engine/content/content.h"
#include "engine/core/world.h"
#include "engine/draw/camera.h"
#include "engine/draw/layer.h"
#include "engine/draw/mesh.h"
#include "engine/draw/renderer.h"
#include "engine/ui/view.h"
#include "platform/install_paths.h"
#include "platform/window.h"

namespace zorvane {
namespace {

constexpr Vec2 kWindow{360, 640};

int WorstDifference(const Bitmap& a, const Bitmap& b) {
  EXPECT_EQ(a.pixels.size(), b.pixels.size());
  int worst = 0;
  for (std::size_t i = 0; i < std::min(a.pixels.size(), b.pixels.size()); ++i) {
    const Pixel p = a.pixels[i];
    const Pixel q = b.pixels[i];
    worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
  }
  return worst;
}

// A map under an interface of panels that see through one another, three of them stacked, and a marker among them that
// follows the map.
class LayerTest : public testing::Test {
 protected:
  LayerTest() {
    content::Mount(ContentFolder());
    Camera::Main().SetWindowSize(kWindow);
    world.Scene().Add(ui::WorldCanvas(ui::Plate({Rgb(0x3C8040)}) | ui::Size(4000, 4000), 1));
    Node& canvas = world.Scene().Add(ui::ScreenCanvas(
        ui::Stack(ui::Plate({.color = Rgb(0x302040, 0.6f), .radius = 40}) | ui::Size(1000, 300) | ui::At(0, 700) |
                      ui::Name("bar"),
                  ui::Plate({.color = Rgb(0x000000, 0.3f), .radius = 30}) | ui::Size(900, 900) | ui::At(-80, 220),
                  ui::Plate({.color = Rgb(0x4F8FD0, 0.5f), .radius = 30}) | ui::Size(900, 900) | ui::At(-90, 210),
                  ui::Plate({.color = Rgb(0xF4EEDD, 0.5f), .radius = 30}) | ui::Size(900, 900) | ui::At(-100, 200) |
                      ui::Name("card"),
                  ui::Plate({.color = Rgb(0xE04020, 0.7f), .radius = 50}) | ui::Size(100, 100) | ui::At(-300, 0) |
                      ui::Name("marker"),
                  ui::Plate({.color = Rgb(0x2060E0, 0.5f), .radius = 60}) | ui::Size(900, 240) | ui::At(0, -700) |
                      ui::Name("tray"))));
    marker = canvas.Find("marker");
    card = canvas.Find("card");
    stack = marker->Parent();
  }
  ~LayerTest() override { content::UnmountAll(); }

  // The next frame through the layer, and drawn directly.
  std::pair<Bitmap, Bitmap> Frame() {
    world.RunFrame(1.f / 60);
    const Mesh& mesh = renderer.BuildFrame();
    Bitmap layered = renderer.Picture(mesh, true);
    filled = renderer.FilledArea();
    whole = mesh.FilledArea(kWindow);
    return {std::move(layered), renderer.Picture(mesh)};
  }
  void Move(float x) { marker->position = {x, 0}; }

  World world;
  Window window{Window::Kind::OffScreen};
  Renderer renderer{&window};
  Node* marker = nullptr;
  Node* card = nullptr;
  Node* stack = nullptr;
  double filled = 0;
  double whole = 0;
};

// Laid over from the texture, the still panels look as drawn directly, within the rounding of blending twice, and each
// pixel is filled once where they lie; the marker that moves is drawn directly each frame, in its place.
TEST_F(LayerTest, ThePanelsThatStayLookAsDrawnDirectlyAndFillLess) {
  Frame();
  for (const float x : {-300.f, -280.f, -200.f, 100.f, 300.f}) {
    Move(x);
    const auto [layered, direct] = Frame();
    EXPECT_LE(WorstDifference(layered, direct), 2) << x;
  }
  EXPECT_LT(filled, whole - 0.25 * kWindow.x * kWindow.y) << "the frame that keeps the layer";
}

// A change to what stays draws the layer anew, from the frame that shows it: what the window shows is never what was.
TEST_F(LayerTest, AChangeToWhatStaysIsShownAtOnce) {
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a panel moved",
       [&] {
         card->position = {150, 450};
       }},
      {"a panel recoloured", [&] { card->GetInChildren<Shape>()->color = Rgb(0x20E040, 0.5f); }},
      {"a panel added",
       [&] { stack->Add(ui::Plate({.color = Rgb(0xFFD040, 0.8f), .radius = 20}) | ui::Size(400, 200)); }},
      {"a panel hidden", [&] { card->SetActive(false); }},
  };
  for (const auto& [what, change] : changes) {
    Frame();
    const Bitmap before = Frame().first;
    Frame();
    change();
    for (int frame = 0; frame < 3; ++frame) {
      const auto [layered, direct] = Frame();
      EXPECT_GT(WorstDifference(before, direct), 20) << what << ": the change shows";
      EXPECT_LE(WorstDifference(layered, direct), 2) << what << ", frame " << frame;
    }
  }
}

// What moves is drawn directly and costs only itself, even when it changes how many triangles it takes and panels
// drawn after it stay: here a disc that grows and shrinks, whose curve takes more triangles the larger it is. What
// moved and then came to rest is taken into the layer within a few frames.
TEST_F(LayerTest, WhatMovesCostsOnlyItselfAndWhatComesToRestJoinsTheLayer) {
  Node& disc = stack->Add(ui::Plate({.color = Rgb(0xE0C020, 0.8f), .radius = 45}) | ui::Size(90, 90) | ui::At(470, 0));
  disc.SetSiblingIndex(1);
  const double screen = kWindow.x * kWindow.y;
  for (int frame = 0; frame < 8; ++frame) {
    disc.scale = Vec2{1, 1} * (frame % 2 ? 1.4f : 1.f);
    Move(-300 + 40 * frame);
    const auto [layered, direct] = Frame();
    EXPECT_LE(WorstDifference(layered, direct), 2) << frame;
    if (frame >= 3) {
      EXPECT_LT(filled, whole - 0.25 * screen) << "the stacked panels stay laid over, frame " << frame;
    }
  }
  double moving = 0;
  for (int frame = 0; frame < 6; ++frame) {
    card->position = card->position + Vec2{10, 0};
    const auto [layered, direct] = Frame();
    EXPECT_LE(WorstDifference(layered, direct), 2) << "moving, " << frame;
    moving = filled;
  }
  for (int frame = 0; frame < 5; ++frame) {
    const auto [layered, direct] = Frame();
    EXPECT_LE(WorstDifference(layered, direct), 2) << "at rest, " << frame;
  }
  EXPECT_LT(filled, moving - 0.1 * screen) << "the card is laid over again";
}

// The layer is kept only while the textures that it was drawn from hold what they held, and it is not drawn while they
// change frame after frame.
TEST_F(LayerTest, ATextureThatChangesDrawsTheLayerAnew) {
  world.RunFrame(1.f / 60);
  const Mesh mesh = renderer.BuildFrame();
  Layer layer;
  struct Step {
    std::uint64_t changes;
    bool used;
    bool redraw;
    const char* what;
  };
  const Step steps[] = {
      {1, false, false, "nothing to compare with"},
      {1, true, true, "the same as before"},
      {1, true, false, "kept"},
      {2, true, true, "a texture changed"},
      {2, true, false, "kept"},
      {3, true, true, "a texture changed"},
      {4, false, false, "and again in the next frame"},
      {4, true, true, "at rest again"},
      {4, true, false, "kept"},
  };
  for (const Step& step : steps) {
    const Layer::Plan& plan = layer.Decide(mesh, kWindow, step.changes);
    EXPECT_EQ(std::pair(plan.used, plan.redraw), std::pair(step.used, step.redraw)) << step.what << " " << step.changes;
  }
  layer.Drop();
  EXPECT_FALSE(layer.Decide(mesh, kWindow, 4).used) << "dropped";
}

// The rectangles laid over hold every pixel that the triangles fill within their clips, each once, and leave out most
// of what lies only inside their boxes: a long thin diagonal, and a round button of triangles.
TEST(Layer, TheRectanglesLaidOverHoldTheTrianglesApartAndLittleElse) {
  std::vector<Layer::Clipped> given = {
      {{{10, 10}, {350, 600}, {20, 10}}, {{}, kWindow}},
      {{{200, 100}, {250, 90}, {400, 300}}, {{0, 0}, {300, 200}}},  // reaching out of its clip and of the window
  };
  // Rectangles as two triangles each: across cells, a single pixel, and past the window's corner.
  for (const Rect& rect :
       {Rect{{3, 5}, {40, 20}}, Rect{{30, 10}, {90, 70}}, Rect{{300, 300}, {301, 301}}, Rect{{350, 630}, {400, 700}}}) {
    const Vec2 otherCorner{rect.max.x, rect.min.y};
    given.push_back({{rect.min, otherCorner, rect.max}, {{}, kWindow}});
    given.push_back({{rect.min, rect.max, Vec2{rect.min.x, rect.max.y}}, {{}, kWindow}});
  }
  constexpr int kSides = 24;
  for (int i = 0; i < kSides; ++i) {
    given.push_back({{{180, 400},
                      Vec2{180, 400} + Vec2::FromAngle(360.f * i / kSides) * 60,
                      Vec2{180, 400} + Vec2::FromAngle(360.f * (i + 1) / kSides) * 60},
                     {{}, kWindow}});
  }
  const std::vector<Rect> covering = Layer::Covering(std::span<const Layer::Clipped>(given), kWindow);
  for (std::size_t i = 0; i < covering.size(); ++i) {
    for (std::size_t j = i + 1; j < covering.size(); ++j) EXPECT_FALSE(covering[i].Overlaps(covering[j]));
  }
  for (const Layer::Clipped& triangle : given) {
    const auto [a, b, c] = triangle.corners;
    const Rect box = Rect{a, a}.Including(b).Including(c).Intersection(triangle.clip).Intersection({{}, kWindow});
    const auto inside = [&](Vec2 p) {
      const float ab = Cross(b - a, p - a);
      const float bc = Cross(c - b, p - b);
      const float ca = Cross(a - c, p - c);
      return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
    };
    for (float y = std::floor(box.min.y) + 0.5f; y < box.max.y; ++y) {
      for (float x = std::floor(box.min.x) + 0.5f; x < box.max.x; ++x) {
        if (!inside({x, y}) || !box.Contains({x, y})) continue;
        ASSERT_TRUE(std::any_of(covering.begin(), covering.end(),
                                [&](const Rect& r) {
                                  return r.Contains({x, y});
                                }))
            << x << ", " << y;
      }
    }
  }
  double area = 0;
  for (const Rect& rect : covering) area += rect.Width() * rect.Height();
  // The boxes of the diagonal and of the button alone.
  EXPECT_LT(area, 0.5 * (340 * 590 + 120 * 120));
}

}  // namespace
}  // namespace zorvane
