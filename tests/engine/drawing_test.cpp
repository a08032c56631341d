#include <gmock/gmock.h>
#undef ACTION  // the views have one of their own

#include <chrono>
#include <functional>
#include <random>
#include <thread>

#include "engine/content/content.h"
#include "engine/core/world.h"
#include "engine/draw/atlas.h"
#include "engine/draw/camera.h"
#include "engine/draw/fonts.h"
#include "engine/draw/mesh.h"
#include "engine/draw/painter.h"
#include "engine/draw/renderer.h"
#include "engine/draw/shape.h"
#include "engine/ui/view.h"
#include "platform/format.h"
#include "platform/install_paths.h"
#include "platform/window.h"

namespace zorvane {
namespace {

// Two of the atlas's textures, so that a few dozen map tiles overflow it.
constexpr std::size_t kTwoPages = 2 * 2064 * 2064 * sizeof(Pixel);

class DrawingTest : public testing::Test {
 protected:
  DrawingTest() {
    content::Mount(ContentFolder());
    Sprite::Refresh();
    atlas.LimitBudget(kTwoPages);
    atlas.SetScreenSize({540, 960});
  }
  ~DrawingTest() override { content::UnmountAll(); }

  // Ground tiles of 488 pixels, a megabyte each at their own size.
  static Sprite Tile(int n) { return Sprite(Format("FindPicture/Ground/Chapter01_{0:00}_{1:00}", n / 12, n % 12)); }

  // What a frame gets for the picture, decoding it there if no level of it is stored.
  const Atlas::Patch* Draw(Sprite sprite, int level) {
    if (const Atlas::Patch* patch = atlas.Picture(sprite, level, false)) return patch;
    EXPECT_TRUE(atlas.LoadWanted());
    return atlas.Picture(sprite, level, false);
  }
  // The picture at exactly that level, decoding it there if it is not stored.
  const Atlas::Patch* DrawExactly(Sprite sprite, int level) {
    if (const Atlas::Patch* patch = atlas.Picture(sprite, level, false, true)) return patch;
    EXPECT_TRUE(atlas.LoadWanted());
    return atlas.Picture(sprite, level, false, true);
  }
  bool IsStored(Sprite sprite, int level) {
    const bool stored = atlas.Picture(sprite, level, false, true) != nullptr;
    atlas.LoadWanted();  // leaves nothing on the list for the next frame
    return stored;
  }

  World world;
  Renderer renderer;
  Atlas& atlas = renderer.GetAtlas();
};

TEST_F(DrawingTest, PastTheBudgetWhatWasDrawnLongestAgoMakesRoom) {
  ASSERT_TRUE(Tile(0));
  atlas.BeginFrame();
  const Atlas::Patch first = *Draw(Tile(0), 0);
  constexpr int kTiles = 60;
  for (int n = 1; n < kTiles; ++n) {
    atlas.BeginFrame();
    ASSERT_NE(Draw(Tile(0), 0), nullptr);
    ASSERT_NE(Draw(Tile(n), 0), nullptr);
  }
  atlas.BeginFrame();
  EXPECT_TRUE(IsStored(Tile(0), 0)) << "drawn in every frame";
  EXPECT_EQ(atlas.Picture(Tile(0), 0, false)->uv.min, first.uv.min) << "and never moved";
  EXPECT_TRUE(IsStored(Tile(kTiles - 1), 0));
  EXPECT_TRUE(IsStored(Tile(kTiles - 2), 0));
  EXPECT_FALSE(IsStored(Tile(1), 0));
  EXPECT_LE(atlas.Bytes(), kTwoPages);
  EXPECT_LE(atlas.GetCounts().pagesMade, 2);
}

// More tiles in sight than the budget holds at their own size: the textures stay within it, what finds no room is drawn
// from a coarser level or waits, and once most of them go out of sight the rest arrive at their own level.
TEST_F(DrawingTest, WithNothingToGiveBackTheBudgetHoldsAndThePicturesArriveLater) {
  constexpr int kTiles = 48;
  int drawn = 0;
  for (int frame = 0; frame < 3; ++frame) {
    atlas.BeginFrame();
    drawn = 0;
    for (int n = 0; n < kTiles; ++n) drawn += Draw(Tile(n), 0) != nullptr;
  }
  EXPECT_GT(drawn, 20) << "at a coarser level where their own finds no room";
  int coarse = 0;
  for (int n = 0; n < kTiles; ++n) coarse += atlas.Picture(Tile(n), 0, false) && !IsStored(Tile(n), 0);
  EXPECT_GT(coarse, 0);
  EXPECT_LE(atlas.GetCounts().mostBytes, kTwoPages);

  constexpr int kStaying = 6;
  for (int frame = 0; frame < 10; ++frame) {
    atlas.BeginFrame();
    for (int n = kTiles - kStaying; n < kTiles; ++n) Draw(Tile(n), 0);
  }
  atlas.BeginFrame();
  for (int n = kTiles - kStaying; n < kTiles; ++n) EXPECT_TRUE(IsStored(Tile(n), 0)) << n;
  EXPECT_LE(atlas.GetCounts().mostBytes, kTwoPages);
}

// Tiles at four levels come and go in the budget of two pages, frame after frame, three new ones a frame: freed room is
// joined and filled again, the textures stay within the budget, and no two stored pictures share a texel.
TEST_F(DrawingTest, RoomThatGoesFreeIsUsedAgainAndNothingOverlaps) {
  constexpr int kTiles = 108;
  constexpr int kLevels = 4;
  std::mt19937 random(19);
  const auto pick = [&] {
    return std::pair{static_cast<int>(random() % kTiles), static_cast<int>(random() % kLevels)};
  };
  for (int frame = 0; frame < 300; ++frame) {
    atlas.BeginFrame();
    for (int k = 0; k < 3; ++k) {
      const auto [tile, level] = pick();
      ASSERT_NE(DrawExactly(Tile(tile), level), nullptr) << "frame " << frame;
    }
  }
  EXPECT_LE(atlas.Bytes(), kTwoPages);
  EXPECT_LE(atlas.GetCounts().pagesMade, 2);

  atlas.BeginFrame();
  std::vector<std::pair<SDL_Texture*, Rect>> stored;
  for (int tile = 0; tile < kTiles; ++tile) {
    for (int level = 0; level < kLevels; ++level) {
      const Atlas::Patch* patch = atlas.Picture(Tile(tile), level, false, true);
      if (!patch) continue;
      const Rect uv = patch->uv;
      stored.emplace_back(patch->texture, Rect{{std::min(uv.min.x, uv.max.x), std::min(uv.min.y, uv.max.y)},
                                               {std::max(uv.min.x, uv.max.x), std::max(uv.min.y, uv.max.y)}});
    }
  }
  atlas.LoadWanted();
  EXPECT_GT(stored.size(), 20u);
  for (std::size_t a = 0; a < stored.size(); ++a) {
    for (std::size_t b = a + 1; b < stored.size(); ++b) {
      const auto& [texture, one] = stored[a];
      const auto& [other, two] = stored[b];
      const bool overlap = texture == other && one.min.x < two.max.x && two.min.x < one.max.x &&
                           one.min.y < two.max.y && two.min.y < one.max.y;
      ASSERT_FALSE(overlap) << a << " and " << b;
    }
  }
}

// A picture larger than half a page shares a page with others, so that under the budget it takes the room of what was
// drawn long ago instead of a texture of its own.
TEST_F(DrawingTest, ALargePictureTakesRoomOnASharedPage) {
  const Sprite large("FindPicture/Scenery/fair-coaster-5f1215dbca");
  ASSERT_TRUE(large);
  ASSERT_GT(large.Pixels().x, 1032);
  for (int n = 0; n < 40; ++n) {
    atlas.BeginFrame();
    ASSERT_NE(Draw(Tile(n), 0), nullptr);
  }
  const int before = atlas.GetCounts().pagesMade;
  atlas.BeginFrame();
  EXPECT_NE(DrawExactly(large, 0), nullptr);
  EXPECT_EQ(atlas.GetCounts().pagesMade, before);
  EXPECT_LE(atlas.Bytes(), kTwoPages);
}

// Making a texture takes a frame several milliseconds, so a scene change holds a glyph page in reserve once the one in
// use has letters on it: a scene's new text that runs past the page in use goes on without a texture made in a frame.
TEST_F(DrawingTest, NewTextInAFrameNeedsNoTextureMadeThere) {
  // From 20 to 61 pixels, the two letters at every size fill about one glyph page.
  const auto drawLetters = [&](int firstSize, int lastSize) {
    for (int size = firstSize; size <= lastSize; ++size) {
      for (const char32_t letter : {U'M', U'W'}) {
        ASSERT_NE(atlas.Glyph(fonts::Find(letter), size, 0).patch.texture, nullptr) << size;
      }
    }
  };
  atlas.BeginFrame();
  drawLetters(20, 34);  // a fifth of the page
  atlas.Trim();
  const int made = atlas.GetCounts().pagesMade;
  atlas.BeginFrame();
  drawLetters(35, 66);  // the rest of it, and some
  EXPECT_EQ(atlas.GetCounts().pagesMade, made);
  EXPECT_LE(atlas.GetCounts().mostBytes, kTwoPages);
}

// The level is the one nearest the size on the screen: a picture is never shrunk by 1.67 or more, nor enlarged by
// more than 1.2. On a screen of more than 1.5 million pixels pictures have less detail, down to 85% of the screen's.
TEST_F(DrawingTest, TheLevelFollowsTheSizeOnTheScreenWithLessDetailOnLargeScreens) {
  struct Case {
    Vec2 screen;
    float shrink;
    int level;
  };
  for (const auto& [screen, shrink, level] : std::vector<Case>{{{540, 960}, 1, 0},
                                                               {{540, 960}, 1.6f, 0},
                                                               {{540, 960}, 1.7f, 1},
                                                               {{540, 960}, 3.3f, 1},
                                                               {{540, 960}, 3.4f, 2},
                                                               {{540, 960}, 1000, Atlas::kLevelCount - 1},
                                                               {{1080, 1920}, 1, 0},
                                                               {{1080, 1920}, 1.4f, 0},
                                                               {{1080, 1920}, 1.45f, 1},
                                                               {{1440, 2560}, 1.4f, 0},
                                                               {{1440, 2560}, 1.45f, 1}}) {
    atlas.SetScreenSize(screen);
    EXPECT_EQ(atlas.LevelFor(shrink), level) << screen.x << "x" << screen.y << " at " << shrink;
  }
}

TEST_F(DrawingTest, AFrameDrawsTheNearestStoredLevelWhileTheWantedOneIsDecoded) {
  atlas.BeginFrame();
  const Atlas::Patch* coarse = Draw(Tile(5), 3);
  ASSERT_NE(coarse, nullptr);

  atlas.BeginFrame();
  EXPECT_EQ(atlas.Picture(Tile(5), 0, false), coarse) << "at once, for a frame that must not wait";
  EXPECT_FALSE(atlas.LoadWanted()) << "nothing was missing";
  const Atlas::Patch* fine = nullptr;
  for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
       std::chrono::steady_clock::now() < until && (!fine || fine == coarse);) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    atlas.BeginFrame();
    fine = atlas.Picture(Tile(5), 0, false);
  }
  EXPECT_NE(fine, coarse) << "the wanted level came from a worker";
  EXPECT_TRUE(IsStored(Tile(5), 0));
}

TEST_F(DrawingTest, WhatTheSceneKeepsOutlastsEviction) {
  Renderer::Expect({{Tile(7), 488, 488}, {Tile(8), 61, 0}});
  EXPECT_TRUE(IsStored(Tile(7), 0)) << "it is in the first view, which is ready as the scene opens";
  for (int n = 20; n < 80; ++n) {
    atlas.BeginFrame();
    ASSERT_NE(Draw(Tile(n), 0), nullptr);
  }
  atlas.BeginFrame();
  EXPECT_TRUE(IsStored(Tile(7), 0));
  Renderer::Expect({});
  for (int n = 20; n < 80; ++n) {
    atlas.BeginFrame();
    ASSERT_NE(Draw(Tile(n), 0), nullptr);
  }
  EXPECT_FALSE(IsStored(Tile(7), 0)) << "once the scene has gone";
}

// A picture or a plain rectangle under an opaque rectangle drawn later is cut short on whole pixels where it is hidden:
// fewer pixels are filled, and the picture is the same.
TEST_F(DrawingTest, WhatALaterOpaqueRectangleHidesIsCutOffAndThePixelsStayTheSame) {
  constexpr Vec2 kWindow{240, 200};
  Camera::Main().SetWindowSize(kWindow);
  const Atlas::Patch* patch = Draw(Tile(3), 1);
  ASSERT_TRUE(patch);
  const Rect piece{{20.3f, 10.6f}, {210.7f, 180.2f}};
  struct Case {
    const char* what;
    Rect cover;
    bool coverFirst;
    bool cuts;
  };
  const Case cases[] = {
      {"over the bottom", {{0, 0}, {240, 70.4f}}, false, true},
      {"over the right", {{150.5f, 5}, {230, 190}}, false, true},
      {"over the left, to the window's edge", {{0, 0}, {99.9f, 200}}, false, true},
      {"over all of it", {{10, 5}, {220, 190}}, false, true},
      {"over the middle only", {{60, 60}, {120, 120}}, false, false},
      {"over the bottom, but drawn first", {{0, 0}, {240, 70.4f}}, true, false},
      {"flush with the bottom edge", {{20.3f, 0}, {230, 70.4f}}, false, false},
  };
  for (const Case& c : cases) {
    Mesh mesh;
    const Rect clip{{}, kWindow};
    const auto addCover = [&] {
      mesh.Use({nullptr, clip, true}, {});
      mesh.Covers(c.cover);
      int last = 0;
      for (const Vec2 corner :
           {c.cover.min, Vec2{c.cover.max.x, c.cover.min.y}, c.cover.max, Vec2{c.cover.min.x, c.cover.max.y}})
        last = mesh.Add({corner, {30, 60, 90, 255}, {}});
      mesh.Quad(last - 3, last - 2, last - 1, last);
    };
    if (c.coverFirst) addCover();
    mesh.Use({patch->texture, clip}, patch->white);
    mesh.MarkPiece();
    int last = 0;
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}})
      last = mesh.Add({piece.At(corner), {200, 200, 200, 200}, patch->uv.At(corner)});
    mesh.Quad(last - 3, last - 2, last - 1, last);
    if (!c.coverFirst) addCover();

    Mesh cut = mesh;
    cut.CutHidden(kWindow);
    EXPECT_EQ(cut.FilledArea(kWindow) < mesh.FilledArea(kWindow) - 1, c.cuts) << c.what;
    const Bitmap shown = renderer.Picture(cut);
    const Bitmap whole = renderer.Picture(mesh);
    ASSERT_EQ(shown.pixels.size(), whole.pixels.size());
    int worst = 0;
    for (std::size_t i = 0; i < shown.pixels.size(); ++i) {
      const Pixel a = shown.pixels[i];
      const Pixel b = whole.pixels[i];
      worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    EXPECT_LE(worst, 1) << c.what;
  }
}

TEST(DrawToWindow, AFrameLikeTheOneShownIsNotDrawnAgain) {
  content::Mount(ContentFolder());
  World world;
  Window window(Window::Kind::OffScreen);
  Renderer renderer(&window);
  Node& canvas = world.Scene().Add(ui::ScreenCanvas(ui::Stack(ui::Plate({Rgb(0xFF0000)}) | ui::Size(300, 300))));
  world.RunFrame(1.f / 60);
  EXPECT_TRUE(renderer.DrawToWindow());
  world.RunFrame(1.f / 60);
  EXPECT_FALSE(renderer.DrawToWindow());
  canvas.tint = Rgb(0xFEFFFF);
  world.RunFrame(1.f / 60);
  EXPECT_TRUE(renderer.DrawToWindow()) << "a shade darker";
  EXPECT_FALSE(renderer.DrawToWindow());
  EXPECT_TRUE(renderer.DrawToWindow(true)) << "the window was uncovered";
  content::UnmountAll();
}

// What lies wholly under opaque upright rectangles drawn later is left out, the clearing too, and the inside of a large
// opaque panel is drawn without blending; the pixels are those of drawing everything, blended, in order.
TEST(DrawToWindow, WhatOpaqueRectanglesHideIsLeftOutAndThePixelsStayTheSame) {
  content::Mount(ContentFolder());
  struct Case {
    const char* what;
    float groundHeight;
    Vec2 window;
    bool hides;   // the screen's background
    bool clears;  // the window, before anything is drawn
  };
  const Case cases[] = {
      {"ground over the whole screen", 2880, {360, 640}, true, false},
      {"ground that leaves a strip at the top", 2780, {360, 640}, false, false},
      // The bands beside a screen narrower than the window take the background, which then leaves nothing to clear.
      {"ground over the whole screen, in a wider window", 2880, {440, 640}, false, false},
  };
  for (const Case& c : cases) {
    World world;
    Window window(Window::Kind::OffScreen);
    Renderer renderer(&window);
    Camera::Main().SetWindowSize(c.window);
    world.Scene().Add(ui::ScreenCanvas(
        ui::Stack(ui::Plate({Rgb(0x3C8040)}) | ui::Size(1620, c.groundHeight) | ui::Anchor(ui::kBottom),
                  ui::Plate({.color = Rgb(0xF4EEDD), .radius = 90}) | ui::Size(1300, 1500),
                  ui::Plate({.color = Rgb(0xE03020).WithAlpha(0.5f), .radius = 40}) | ui::Size(700, 500))));
    world.RunFrame(1.f / 60);
    const Mesh drawn = renderer.BuildFrame();
    EXPECT_EQ(drawn.start != Mesh::Place{}, c.hides) << c.what;
    EXPECT_EQ(drawn.clears, c.clears) << c.what;
    EXPECT_TRUE(std::any_of(drawn.batches.begin() + 1, drawn.batches.end(),
                            [](const Mesh::Batch& batch) { return batch.style.opaque && !batch.style.texture; }))
        << c.what << ": the panel's inside";

    Mesh everything = drawn;
    everything.start = {};
    everything.clears = true;
    for (Mesh::Batch& batch : everything.batches) batch.style.opaque = false;
    const Bitmap shown = renderer.Picture(drawn);
    const Bitmap whole = renderer.Picture(everything);
    ASSERT_EQ(shown.pixels.size(), whole.pixels.size());
    int worst = 0;
    for (std::size_t i = 0; i < shown.pixels.size(); ++i) {
      const Pixel a = shown.pixels[i];
      const Pixel b = whole.pixels[i];
      worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    EXPECT_LE(worst, 1) << c.what;
  }
  content::UnmountAll();
}

// A frame keeps the outlines that it traced for the next one; a shape that changes is traced again, so that every frame
// is what a renderer that kept nothing would draw.
TEST(DrawToWindow, AKeptOutlineIsTracedAgainWhenItsShapeChanges) {
  content::Mount(ContentFolder());
  World world;
  Window window(Window::Kind::OffScreen);
  Renderer renderer(&window);
  Camera::Main().SetWindowSize({360, 640});
  world.Scene().Add(ui::ScreenCanvas(
      ui::Stack(ui::Plate({.color = Rgb(0xF4EEDD), .radius = 60, .outline = 12, .outlineColor = Rgb(0x402010)}) |
                    ui::Size(900, 500),
                ui::Custom([](Painter& painter, const Rect& rect, Color color) { painter.FillEllipse(rect, color); },
                           Rgb(0x2060E0)) |
                    ui::Size(300, 200))));
  Shape& plate = *world.Scene().GetInChildren<Shape>();
  Node& ellipse = world.Scene().GetInChildren<Drawing>()->GetNode();
  // Trim forgets what was kept.
  const auto afresh = [&] {
    renderer.Trim();
    return renderer.BuildFrame();
  };
  world.RunFrame(1.f / 60);
  const Mesh first = afresh();
  EXPECT_TRUE(renderer.BuildFrame().SameAs(first)) << "drawn from what was kept";

  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a larger radius", [&] { plate.radius = 120; }},
      {"stretched",
       [&] {
         plate.GetNode().scale = {1.1f, 0.9f};
       }},
      {"moved by a little", [&] { ellipse.position.x += 0.01f; }},
  };
  for (const auto& [what, change] : changes) {
    const Mesh earlier = renderer.BuildFrame();
    change();
    world.RunFrame(1.f / 60);
    const Mesh kept = renderer.BuildFrame();
    EXPECT_FALSE(kept.SameAs(earlier)) << what;
    EXPECT_TRUE(kept.SameAs(afresh())) << what;
  }
  content::UnmountAll();
}

}  // namespace
}  // namespace zorvane
