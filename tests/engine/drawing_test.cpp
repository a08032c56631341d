#include <gmock/gmock.h>
#undef ACTION  // the views have one of their own

#include <chrono>
#include <random>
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
