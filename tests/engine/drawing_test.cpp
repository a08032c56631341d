#include <gmock/gmock.h>
#include <sched.h>
#undef ACTION  // the views have one of their own

#include <chrono>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "engine/content/content.h"
#include "engine/core/world.h"
#include "engine/draw/atlas.h"
#include "engine/draw/camera.h"
#include "engine/draw/fonts.h"
#include "engine/draw/image.h"
#include "engine/draw/mesh.h"
#include "engine/draw/painter.h"
#include "engine/draw/renderer.h"
#include "engine/draw/shape.h"
#include "engine/draw/text.h"
#include "engine/ui/view.h"
#include "platform/format.h"
#include "platform/install_paths.h"
#include "platform/window.h"

namespace zorvane {
namespace {

// A world drawn offscreen by a renderer of its own, in a window the size of a small phone's.
struct SmallWindow {
  World world;
  Window window{Window::Kind::OffScreen};
  Renderer renderer{&window};
  SmallWindow() { Camera::Main().SetWindowSize({360, 640}); }
};

// The i-th ground tile of a map 20 tiles wide, about the world's origin.
ui::View MapTile(int i) {
  return ui::Picture(Sprite("FindPicture/Ground/Chapter01_00_00"), 60, 60) |
         ui::At(i % 20 * 60 - 570, i / 20 * 60 - 420);
}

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

// What draws only from parts of textures that did not change can be kept from frame to frame: a picture stored counts
// as a change of the squares of the page that it lies in, and not of the pictures stored before it elsewhere.
TEST_F(DrawingTest, APartOfATextureCountsAsChangedOnlyWhenWhatItHoldsChanges) {
  atlas.BeginFrame();
  std::map<SDL_Texture*, std::vector<Rect>> stored;
  for (int tile = 0; stored.size() < 2 && tile < 30; ++tile) {
    const Atlas::Patch* patch = DrawExactly(Tile(tile), 0);
    stored[patch->texture].push_back(patch->uv);
  }
  ASSERT_EQ(stored.size(), 2u);
  const Rect wholePage{{0, 0}, {1, 1}};
  const auto lastChange = [&](SDL_Texture* texture, const Rect& part) {
    return atlas.LastChangeWithin(texture, std::span(&part, 1));
  };
  std::map<SDL_Texture*, std::uint64_t> before;
  for (const auto& [texture, parts] : stored) before[texture] = lastChange(texture, wholePage);

  const Atlas::Patch* added = DrawExactly(Tile(60), 3);
  ASSERT_TRUE(stored.contains(added->texture));
  for (const auto& [texture, parts] : stored) {
    if (texture != added->texture) {
      EXPECT_EQ(lastChange(texture, wholePage), before[texture]);
      continue;
    }
    EXPECT_GT(lastChange(texture, wholePage), before[texture]);
    EXPECT_GT(lastChange(texture, added->uv), before[texture]);
    for (const Rect& part : parts) EXPECT_LE(lastChange(texture, part), before[texture]);
  }
  // Small pictures side by side on one shelf: storing one changes nothing of its neighbour, however near.
  const Sprite icons[] = {Sprite("Icon/wrapped-gift"), Sprite("Icon/bell"), Sprite("Icon/crown")};
  for (const Sprite& icon : icons) ASSERT_TRUE(icon) << icon.Key();
  const Atlas::Patch first = *DrawExactly(icons[0], 2);
  const std::uint64_t firstChanged = lastChange(first.texture, first.uv);
  const Atlas::Patch second = *DrawExactly(icons[1], 2);
  const Atlas::Patch third = *DrawExactly(icons[2], 2);
  ASSERT_EQ(second.page, first.page);
  ASSERT_EQ(second.shelf, first.shelf) << "side by side";
  ASSERT_EQ(third.page, first.page);
  EXPECT_EQ(lastChange(first.texture, first.uv), firstChanged);
  EXPECT_LT(lastChange(second.texture, second.uv), lastChange(third.texture, third.uv));
  const Rect both = first.uv.Including(second.uv.min).Including(second.uv.max);
  EXPECT_EQ(lastChange(first.texture, both), lastChange(second.texture, second.uv));

  // Of a texture that is not the atlas's, nothing is known.
  const auto* other = reinterpret_cast<const SDL_Texture*>(&before);
  EXPECT_EQ(atlas.LastChangeWithin(other, std::span(&wholePage, 1)), atlas.GetCounts().changes);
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

// A picture or a plain rectangle under opaque rectangles drawn later is drawn only where they leave it, on whole
// pixels: fewer pixels are filled, and the picture is the same.
TEST_F(DrawingTest, WhatLaterOpaqueRectanglesHideIsLeftOutAndThePixelsStayTheSame) {
  constexpr Vec2 kWindow{240, 200};
  Camera::Main().SetWindowSize(kWindow);
  const Atlas::Patch* patch = Draw(Tile(3), 1);
  ASSERT_TRUE(patch);
  const Rect piece{{20.3f, 10.6f}, {210.7f, 180.2f}};
  struct Case {
    const char* what;
    std::vector<Rect> covers;
    bool coverFirst;
    bool cuts;
  };
  std::vector<Rect> grid;  // more holes than are worth a quad each
  for (int i = 0; i < 5; ++i) {
    for (int j = 0; j < 5; ++j) grid.push_back(Rect::Around({40.5f + 32 * i, 30.5f + 30 * j}, {20, 18}));
  }
  std::vector<Rect> withBottom = grid;
  withBottom.push_back({{0, 0}, {240, 40.5f}});
  const Case cases[] = {
      {"over the bottom", {Rect{{0, 0}, {240, 70.4f}}}, false, true},
      {"over the right", {Rect{{150.5f, 5}, {230, 190}}}, false, true},
      {"over the left, to the window's edge", {Rect{{0, 0}, {99.9f, 200}}}, false, true},
      {"over all of it", {Rect{{10, 5}, {220, 190}}}, false, true},
      {"over the middle", {Rect{{60, 60}, {120, 120}}}, false, true},
      {"over the bottom, but drawn first", {Rect{{0, 0}, {240, 70.4f}}}, true, false},
      {"flush with the bottom edge, which leaves a sliver", {Rect{{20.3f, 0}, {230, 70.4f}}}, false, true},
      {"two side by side over the bottom", {Rect{{0, 0}, {100.2f, 70.4f}}, Rect{{100.2f, 0}, {240, 60}}}, false, true},
      {"two that overlap, over all of it", {Rect{{0, 0}, {150, 200}}, Rect{{120, 0}, {240, 200}}}, false, true},
      {"many small ones, which are not worth their quads", grid, false, false},
      {"many small ones and one over the bottom", withBottom, false, true},
      {"too small to count", {Rect{{100, 100}, {105, 105}}}, false, false},
  };
  for (const Case& c : cases) {
    Mesh mesh;
    const Rect clip{{}, kWindow};
    const auto addCovers = [&] {
      mesh.Use({nullptr, clip, true}, {});
      for (const Rect& cover : c.covers) {
        mesh.Covers(cover);
        int last = 0;
        for (const Vec2 corner : {cover.min, Vec2{cover.max.x, cover.min.y}, cover.max, Vec2{cover.min.x, cover.max.y}})
          last = mesh.Add({corner, {30, 60, 90, 255}, {}});
        mesh.Quad(last - 3, last - 2, last - 1, last);
      }
    };
    if (c.coverFirst) addCovers();
    mesh.Use({patch->texture, clip}, patch->white);
    mesh.MarkPiece();
    int last = 0;
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}})
      last = mesh.Add({piece.At(corner), {200, 200, 200, 200}, patch->uv.At(corner)});
    mesh.Quad(last - 3, last - 2, last - 1, last);
    if (!c.coverFirst) addCovers();
    // Something drawn after them, which must stay last.
    mesh.Use({nullptr, clip}, {});
    for (const Vec2 corner : {Vec2{90, 90}, Vec2{150, 90}, Vec2{150, 150}, Vec2{90, 150}})
      last = mesh.Add({corner, {100, 0, 0, 128}, {}});
    mesh.Quad(last - 3, last - 2, last - 1, last);

    Mesh cut = mesh;
    cut.CutHidden(kWindow);
    EXPECT_EQ(cut.FilledArea(kWindow) < mesh.FilledArea(kWindow) - 1, c.cuts) << c.what;
    EXPECT_LE(WorstDifference(renderer.Picture(cut), renderer.Picture(mesh)), 1) << c.what;
  }
}

// The parts of a rectangle that others leave: side by side, never overlapping, with nothing left out.
TEST(Uncovered, ThePartsAreExactlyWhatIsLeft) {
  const Rect rect{{0.5f, 0.25f}, {20.5f, 10.75f}};
  const auto r = [](float x0, float y0, float x1, float y1) { return Rect{{x0, y0}, {x1, y1}}; };
  const std::vector<std::vector<Rect>> cases = {
      {},
      {r(-5, -5, 30, 30)},
      {r(4, 2, 8, 6)},
      {r(4, 2, 8, 6), r(6, 4, 12, 9)},
      {r(-1, 3, 30, 5), r(10, -1, 11, 20)},
      {r(2, 2, 3, 3), r(5, 2, 6, 3), r(8, 2, 9, 3), r(11, 2, 12, 3), r(14, 2, 15, 3)}};
  std::vector<Rect> parts;
  for (const std::vector<Rect>& over : cases) {
    Mesh::Uncovered(rect, over, parts);
    EXPECT_LE(parts.size(), 8u);
    const bool all = parts.size() == 1 && over.size() == 5;  // the one that holds them all
    for (float y = 0.5f; y < 11; y += 1) {
      for (float x = 0.5f; x < 21; x += 1) {
        const Vec2 p{x, y};
        const auto inside = [&](const Rect& r) {
          return p.x > r.min.x && p.x < r.max.x && p.y > r.min.y && p.y < r.max.y;
        };
        const bool hidden = std::any_of(over.begin(), over.end(), inside);
        const int times = static_cast<int>(std::count_if(parts.begin(), parts.end(), inside));
        if (!inside(rect)) {
          EXPECT_EQ(times, 0);
        } else if (all) {
          EXPECT_TRUE(hidden || times == 1) << x << "," << y;
        } else {
          EXPECT_EQ(times, hidden ? 0 : 1) << over.size() << " over it, at " << x << "," << y;
        }
      }
    }
  }
}

// A picture with transparency is drawn only within its outline, turned, in part, and at any level, and its opaque
// middle hides what lies under it: the pixels are those of drawing its whole rectangle, and fewer are filled.
TEST(DrawToWindow, APictureIsDrawnOnlyWhereItShowsAndThePixelsStayTheSame) {
  content::Mount(ContentFolder());
  const Sprite tree("FindPicture/Scenery/tree-pine-fcfa6b4e40");
  const Sprite gift("Icon/wrapped-gift");
  ASSERT_TRUE(tree);
  ASSERT_GT(gift.Opaque().Width(), 0.5) << "the bake noted where it is opaque";
  ASSERT_LT(gift.Opaque().Width(), 1);
  struct Case {
    const char* what;
    Sprite sprite;
    Vec2 size;  // in canvas units, three to a pixel of this window
    Vec2 at;
    float degrees;
    Rect part;
    double leastSaved;  // of its rectangle's pixels, in it and in what lies under it
  };
  const Rect all{{0, 0}, {1, 1}};
  const Case cases[] = {
      {"at its own size", tree, {597, 939}, {30.3f, -80.6f}, 0, all, 0.3},
      {"small, from a coarse level", tree, {150, 236}, {30.3f, -80.6f}, 0, all, 0.3},
      {"turned", tree, {597, 939}, {30.3f, -80.6f}, 30, all, 0.3},
      {"its top half", tree, {597, 470}, {30.3f, -80.6f}, 0, {{0, 0.5f}, {1, 1}}, 0.3},
      {"too small to be worth it", tree, {60, 94}, {30.3f, -80.6f}, 0, all, 0},
      {"with an opaque middle, at its own size", gift, {768, 768}, {10.4f, -31.7f}, 0, all, 0.3},
      {"with an opaque middle, at half of it", gift, {380, 383}, {-200.2f, 100.9f}, 0, all, 0.25},
      {"too small for its middle to count", gift, {150, 97}, {300.6f, 500.3f}, 0, all, 0},
  };
  for (const Case& c : cases) {
    double filled[2] = {};
    Bitmap shot[2];
    for (const bool whole : {false, true}) {
      World world;
      Window window(Window::Kind::OffScreen);
      Renderer renderer(&window);
      Camera::Main().SetWindowSize({540, 960});
      const auto draw = [&c, whole](Painter& painter, const Rect& rect, Color) {
        painter.SetTransform(Transform::Of(rect.Centre(), c.degrees, {1, 1}) *
                             Transform::Of(-rect.Centre(), 0, {1, 1}));
        if (whole) {
          const Vec2 wholeSize{rect.Width() / c.part.Width(), rect.Height() / c.part.Height()};
          const Vec2 from = rect.min - wholeSize * c.part.min;
          const Vec2 corners[] = {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
          painter.DrawSpriteFan(c.sprite, {from, from + wholeSize}, corners);
        } else {
          painter.DrawSprite(c.sprite, rect, kWhite, c.part);
        }
      };
      world.Scene().Add(ui::ScreenCanvas(ui::Stack(ui::Plate({Rgb(0x3C8040)}) | ui::Size(1620, 2880),
                                                   ui::Custom(draw) | ui::Size(c.size.x, c.size.y) | ui::At(c.at))));
      world.RunFrame(1.f / 60);
      world.RunFrame(1.f / 60);
      shot[whole] = renderer.Screenshot();
      filled[whole] = renderer.BuildFrame().FilledArea({540, 960});
    }
    EXPECT_LE(filled[0], filled[1] - c.size.x * c.size.y / 9 * c.leastSaved) << c.what;
    EXPECT_LE(WorstDifference(shot[0], shot[1]), 1) << c.what;
  }
  content::UnmountAll();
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

// A picture whose rectangle is out of sight is passed by, but a radial fill of a covering picture reaches beyond its
// rectangle and is drawn wherever that lies.
TEST(DrawToWindow, APictureOutOfSightIsLeftOutUnlessItReachesBeyondItsRectangle) {
  content::Mount(ContentFolder());
  SmallWindow drawn;
  auto& [world, window, renderer] = drawn;
  const Sprite tile("FindPicture/Ground/Chapter01_00_00");
  // A thin strip just above the top of the canvas, whose covering square comes halfway down into the picture.
  world.Scene().Add(ui::ScreenCanvas(ui::Stack(ui::Picture(tile, 1600, 20) | ui::At(0, 1540) | ui::Name("strip"))));
  Image& strip = *world.Scene().GetInChildren<Image>();
  strip.fillMethod = FillMethod::Radial;
  strip.fillAmount = 0.5f;
  struct Case {
    const char* what;
    Image::Mode mode;
    bool drawn;
  };
  const Case cases[] = {{"fitted into its rectangle", Image::Mode::Fit, false},
                        {"stretched over it", Image::Mode::Stretch, false},
                        {"covering it", Image::Mode::Cover, true}};
  for (const Case& c : cases) {
    strip.mode = c.mode;
    strip.GetNode().Show();
    world.RunFrame(1.f / 60);
    const std::size_t shown = renderer.BuildFrame().vertices.size();
    strip.GetNode().Hide();
    world.RunFrame(1.f / 60);
    const std::size_t hidden = renderer.BuildFrame().vertices.size();
    EXPECT_EQ(shown > hidden, c.drawn) << c.what;
  }
  content::UnmountAll();
}

// The world's many pictures are painted on other threads while text is, and a glyph that nothing drew before cannot be
// stored meanwhile: text that first shows over a map is still drawn in the frame that first shows it, and each frame is
// what drawing it again shows.
TEST(DrawToWindow, TextThatFirstShowsOverAMapIsDrawnInThatFrame) {
  content::Mount(ContentFolder());
  SmallWindow drawn;
  auto& [world, window, renderer] = drawn;
  ui::Views tiles;
  for (int i = 0; i < 300; ++i) tiles.Add(MapTile(i));
  world.Scene().Add(ui::WorldCanvas(ui::Stack(std::move(tiles)), 2 * Camera::Main().size / 640));
  Node& canvas = world.Scene().Add(ui::ScreenCanvas(ui::Stack(ui::Label("", {.size = 90}) | ui::Name("label"))));
  Text& label = *canvas.GetInChildren<Text>();
  const auto frame = [&] {
    world.RunFrame(1.f / 60);
    return renderer.Picture(renderer.BuildFrame()).pixels;
  };
  const auto bare = frame();
  for (const char* words : {"Zorvane", "qjx 0129", "挑戰"}) {
    label.SetText(words);
    const auto first = frame();
    EXPECT_NE(first, bare) << words;
    EXPECT_EQ(first, frame()) << words;
  }
  content::UnmountAll();
}

// Shapes and drawings that read only what they are given are painted on other threads among the world's pictures,
// and text on this one meanwhile: speech bubbles over a map, turned and tinted, some see-through, look as they do when
// one thread paints them all, frame after frame as they move.
TEST(DrawToWindow, ShapesOfTheWorldPaintedOnOtherThreadsLookAsWhenOneThreadPaintsThem) {
  content::Mount(ContentFolder());
  const auto frames = [](bool alone) {
    cpu_set_t allowed;
    EXPECT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    if (alone) {
      cpu_set_t one;
      CPU_ZERO(&one);
      for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) {
          CPU_SET(cpu, &one);
          break;
        }
      }
      EXPECT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    }
    SmallWindow drawn;
    auto& [world, window, renderer] = drawn;
    const auto pure = [](Painter& painter, const Rect& rect, Color fill) {
      painter.FillRect(rect.Moved({0, -6}), kBlack.WithAlpha(0.3f), 30);
      painter.FillRect(rect, fill, 24);
      const Vec2 tail[] = {rect.At({0.4f, 0}), rect.At({0.5f, 0}) - Vec2{0, 20}, rect.At({0.6f, 0})};
      painter.FillPolygon(tail, fill);
    };
    ui::Views map;
    for (int i = 0; i < 300; ++i) {
      map.Add(MapTile(i));
      if (i % 25 != 0) continue;
      const Color fill = Rgb(0x3060C0 + i * 0x010203);
      map.Add(
          ui::Stack(ui::Label(Format("{0}", i), {.size = 28}),
                    ui::Plate({.color = fill, .radius = 12, .outline = 3, .outlineColor = kWhite}) | ui::Size(40, 24)) |
          ui::Padding(16, 10) |
          ui::Background(pure, fill.WithAlpha(i % 50 ? 1.f : 0.6f), Drawing::Reads::OnlyWhatItIsGiven) |
          ui::At(i % 20 * 60 - 560, i / 20 * 60 - 400) | ui::Rotate(i % 4 * 7.f) | ui::Name(Format("bubble{0}", i)));
    }
    Node& canvas = world.Scene().Add(ui::WorldCanvas(ui::Stack(std::move(map)), 2 * Camera::Main().size / 640));
    std::vector<std::vector<Pixel>> pictures;
    for (int frame = 0; frame < 4; ++frame) {
      for (int i = 0; i < 300; i += 25) canvas.Find(Format("bubble{0}", i))->position.y += 3.5f * frame;
      world.RunFrame(1.f / 60);
      pictures.push_back(renderer.Picture(renderer.BuildFrame()).pixels);
    }
    EXPECT_EQ(sched_setaffinity(0, sizeof allowed, &allowed), 0);
    return pictures;
  };
  const auto alone = frames(true);
  const auto shared = frames(false);
  ASSERT_EQ(alone.size(), shared.size());
  for (std::size_t frame = 0; frame < alone.size(); ++frame) EXPECT_TRUE(alone[frame] == shared[frame]) << frame;
  content::UnmountAll();
}

// The mesh of `below` with the triangles of `above` after it, leaving out the background that `above` begins with.
Mesh Appended(Mesh below, Mesh above) {
  above.indices.erase(above.indices.begin(), above.indices.begin() + 6);
  for (std::size_t b = 1; b < above.batches.size(); ++b) above.batches[b].firstIndex -= 6;
  for (Mesh::Batch batch : above.batches) {
    batch.firstVertex += static_cast<int>(below.vertices.size());
    batch.firstIndex += static_cast<int>(below.indices.size());
    below.batches.push_back(batch);
  }
  below.vertices.insert(below.vertices.end(), above.vertices.begin(), above.vertices.end());
  below.indices.insert(below.indices.end(), above.indices.begin(), above.indices.end());
  return below;
}

// Of panels one on another, like those of a tray with a rim, what the top one hides of those under it is left out; the
// pixels are those of drawing each whole.
TEST(DrawToWindow, WhatAPanelHidesOfThoseUnderItIsLeftOutAndThePixelsStayTheSame) {
  content::Mount(ContentFolder());
  constexpr Vec2 kWindow{360, 640};
  // A blend, however slight, keeps a panel whole: that is what the others are measured against.
  const auto frame = [&](bool under, bool over, bool blended = false) {
    World world;
    Window window(Window::Kind::OffScreen);
    Renderer renderer(&window);
    Camera::Main().SetWindowSize(kWindow);
    const auto bottom = [&](std::uint32_t rgb) { return blended ? std::optional<Color>(Rgb(rgb + 1)) : std::nullopt; };
    ui::View layers[] = {
        ui::Plate({.color = Rgb(0x302040), .radius = 80, .bottom = bottom(0x302040)}) | ui::Size(1500, 400) |
            ui::At(0, 300) | ui::Name("ink"),
        ui::Plate({.color = Rgb(0x4F8FD0), .radius = 80, .bottom = bottom(0x4F8FD0)}) | ui::Size(1500, 400) |
            ui::At(0, 280) | ui::Name("rim"),
        ui::Plate({.color = Rgb(0xF4EEDD), .radius = 52}) | ui::Size(1560, 900) | ui::At(0, -20) | ui::Name("top")};
    Node& canvas = world.Scene().Add(
        ui::ScreenCanvas(ui::Stack(std::move(layers[0]), std::move(layers[1]), std::move(layers[2]))));
    canvas.Find("ink")->SetActive(under);
    canvas.Find("rim")->SetActive(under);
    canvas.Find("top")->SetActive(over);
    world.RunFrame(1.f / 60);
    Mesh mesh = renderer.BuildFrame();
    return std::pair{mesh, renderer.Picture(mesh)};
  };
  const auto [both, drawn] = frame(true, true);
  // The top panel lies over some 150 rows of the two under it, across the window.
  EXPECT_LT(both.FilledArea(kWindow), frame(true, true, true).first.FilledArea(kWindow) - 150 * kWindow.x / 4);

  const Mesh apart = Appended(frame(true, false).first, frame(false, true).first);
  World world;
  Window window(Window::Kind::OffScreen);
  Renderer renderer(&window);
  Camera::Main().SetWindowSize(kWindow);
  EXPECT_LE(WorstDifference(drawn, renderer.Picture(apart)), 1);
  content::UnmountAll();
}

// A frame keeps the outlines that it traced, and what their fills added, for the next one; a shape that changes is
// traced again, and a fill of which anything changes is made again, so that every frame is what a renderer that kept
// nothing would draw.
TEST(DrawToWindow, WhatWasKeptOfAShapeIsMadeAgainWhenAnythingOfItChanges) {
  content::Mount(ContentFolder());
  SmallWindow drawn;
  auto& [world, window, renderer] = drawn;
  // A picture, then a small plate in its batch; a large plate, whose inside is drawn in a batch of its own, then its
  // outline and an ellipse in one batch.
  world.Scene().Add(ui::ScreenCanvas(ui::Stack(
      ui::Icon("FindPicture/Ground/Chapter01_00_00", 200) | ui::At(-500, 600) | ui::Name("picture"),
      ui::Plate({.color = Rgb(0x30A050), .radius = 10}) | ui::Size(120, 80) | ui::At(500, 600) | ui::Name("small"),
      ui::Stack(ui::Plate({.color = Rgb(0xF4EEDD), .radius = 60, .outline = 12, .outlineColor = Rgb(0x402010)}) |
                    ui::Size(1200, 700) | ui::Name("plate"),
                ui::Custom([](Painter& painter, const Rect& rect, Color color) { painter.FillEllipse(rect, color); },
                           Rgb(0x2060E0)) |
                    ui::Size(300, 200)) |
          ui::Size(1600, 1000) | ui::Name("window"))));
  Node& root = *world.Scene().Find("window");
  Shape& plate = *world.Scene().Find("plate")->Get<Shape>();
  Shape& small = *world.Scene().Find("small")->Get<Shape>();
  Node& ellipse = world.Scene().GetInChildren<Drawing>()->GetNode();
  // Trim forgets what was kept.
  const auto afresh = [&] {
    renderer.Trim();
    return renderer.BuildFrame();
  };
  // A fill is copied from the third frame in which it stays the same.
  const auto settled = [&] {
    for (int i = 0; i < 3; ++i) renderer.BuildFrame();
    return renderer.BuildFrame();
  };
  world.RunFrame(1.f / 60);
  const Mesh first = afresh();
  EXPECT_TRUE(settled().SameAs(first)) << "drawn from what was kept";

  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a larger radius", [&] { plate.radius = 120; }},
      {"stretched",
       [&] {
         plate.GetNode().scale = {1.1f, 0.9f};
       }},
      {"moved by a little", [&] { ellipse.position.x += 0.01f; }},
      {"another colour", [&] { plate.color = Rgb(0xE0D0C0); }},
      {"another colour of a drawing", [&] { ellipse.Get<Drawing>()->color = Rgb(0x20E060); }},
      {"clipped",
       [&] {
         root.clipsChildren = true;
         root.SetSize({1000, 1000});
       }},
      {"fainter", [&] { plate.GetNode().alpha = 0.5f; }},
      {"tinted", [&] { root.tint = Rgb(0xFFE0E0); }},
      {"grey", [&] { root.grey = true; }},
      {"more points in a shape before it", [&] { small.radius = 40; }},
      {"without the picture before them", [&] { world.Scene().Find("picture")->Hide(); }},
  };
  for (const auto& [what, change] : changes) {
    const Mesh earlier = settled();
    change();
    world.RunFrame(1.f / 60);
    const Mesh kept = renderer.BuildFrame();
    EXPECT_FALSE(kept.SameAs(earlier)) << what;
    EXPECT_TRUE(settled().SameAs(kept)) << what;
    EXPECT_TRUE(kept.SameAs(afresh())) << what;
  }
  content::UnmountAll();
}

}  // namespace
}  // namespace zorvane
