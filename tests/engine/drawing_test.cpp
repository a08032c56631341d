#include <gmock/gmock.h>
#undef ACTION  // the views have one of their own

#include <chrono>
#include <thread>

#include "engine/content/content.h"
#include "engine/core/world.h"
#include "engine/draw/atlas.h"
#include "engine/draw/camera.h"
#include "engine/draw/renderer.h"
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

}  // namespace
}  // namespace zorvane
