#include <gmock/gmock.h>

#include <cmath>
#include <functional>

#include "engine/draw/outline.h"

namespace zorvane {
namespace {

// A level as the atlas stores it, with its border, from what each texel holds.
Bitmap Level(int width, int height, const std::function<Pixel(int, int)>& texel) {
  Bitmap bitmap = Bitmap::Filled(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) bitmap.At(x, y) = texel(x, y);
  }
  return bitmap.Bordered();
}

bool Inside(const std::array<Vec2, Outline::kMostCornersWithin>& corners, int count, Vec2 p) {
  for (int i = 0; i < count; ++i) {
    if (Cross(corners[(i + 1) % count] - corners[i], p - corners[i]) < -1e-5f) return false;
  }
  return true;
}

double Area(const std::array<Vec2, Outline::kMostCornersWithin>& corners, int count) {
  double area = 0;
  for (int i = 0; i < count; ++i) area += Cross(corners[i], corners[(i + 1) % count]);
  return area / 2;
}

// Wherever bilinear filtering of the level reads a texel that is not clear, the outline holds the point: each texel is
// read from half a texel beyond its square. And it leaves out what it should of the picture.
TEST(Outline, HoldsAllThatFilteringReadsAndLittleElse) {
  struct Case {
    const char* what;
    int width;
    int height;
    Vec2 exact;  // the picture's size in the level's texels, less than the bitmap's for odd sizes halved
    std::function<Pixel(int, int)> texel;
    double mostArea;  // of the picture, within it
  };
  const Pixel ink{40, 20, 10, 255};
  const auto disc = [&](int x, int y) { return std::hypot(x + 0.5 - 40, y + 0.5 - 30) < 25 ? ink : Pixel{}; };
  const Case cases[] = {
      {"a disc", 80, 60, {80, 60}, disc, 0.55},
      {"a disc in an odd size halved", 80, 60, {79.5f, 59.5f}, disc, 0.55},
      {"a thin slanted stroke",
       64,
       64,
       {64, 64},
       [&](int x, int y) { return std::abs(x - y) <= 1 ? ink : Pixel{}; },
       0.3},
      {"one faint texel in a corner",
       32,
       32,
       {32, 32},
       [](int x, int y) {
         return x == 31 && y == 0 ? Pixel{0, 0, 0, 1} : Pixel{};
       },
       0.01},
      {"only colour where it is clear, as light that adds",
       32,
       32,
       {32, 32},
       [](int x, int y) {
         return x == 3 && y == 20 ? Pixel{9, 0, 0, 0} : Pixel{};
       },
       0.01},
      {"a rectangle clear only at its edge",
       40,
       40,
       {40, 40},
       [&](int x, int y) { return x > 0 && y > 0 && x < 39 && y < 39 ? ink : Pixel{}; },
       1},
  };
  for (const Case& c : cases) {
    const Bitmap level = Level(c.width, c.height, c.texel);
    const Outline outline = Outline::Of(level, c.exact);
    std::array<Vec2, Outline::kMostCornersWithin> corners;
    const int count = outline.Within({{0, 0}, {1, 1}}, corners);
    ASSERT_GE(count, 3) << c.what;
    EXPECT_LE(Area(corners, count), c.mostArea) << c.what;
    EXPECT_LE(outline.count, Outline::kMostCorners) << c.what;
    // Sample points a tenth of a texel apart: a point reads the texels whose centres lie within one texel of it.
    for (float v = 0; v <= c.exact.y; v += 0.1f) {
      for (float u = 0; u <= c.exact.x; u += 0.1f) {
        bool reads = false;
        for (int y = static_cast<int>(std::floor(v - 0.5f)); y <= std::floor(v - 0.5f) + 1 && !reads; ++y) {
          for (int x = static_cast<int>(std::floor(u - 0.5f)); x <= std::floor(u - 0.5f) + 1 && !reads; ++x)
            reads = x >= 0 && y >= 0 && x < c.width && y < c.height && !(c.texel(x, y) == Pixel{});
        }
        const Vec2 fraction{u / c.exact.x, 1 - v / c.exact.y};
        if (reads) {
          ASSERT_TRUE(Inside(corners, count, fraction)) << c.what << " at " << u << ", " << v;
        }
      }
    }
  }
}

TEST(Outline, APictureClearEverywhereOrNowhere) {
  const Outline clear = Outline::Of(Level(16, 16, [](int, int) { return Pixel{}; }), {16, 16});
  std::array<Vec2, Outline::kMostCornersWithin> corners;
  EXPECT_EQ(clear.Within({{0, 0}, {1, 1}}, corners), 0) << "shows nothing";
  const Outline full = Outline::Of(Level(16, 16, [](int, int) { return Pixel{1, 2, 3, 255}; }), {16, 16});
  EXPECT_TRUE(full.IsWhole());
  EXPECT_EQ(full.Within({{0.25f, 0}, {0.5f, 1}}, corners), 4);
  EXPECT_EQ(corners[2], Vec2(0.5f, 1));
}

// Of a part of the picture, what the outline leaves of that part.
TEST(Outline, WithinAPartIsCutToIt) {
  const auto disc = [](int x, int y) {
    return std::hypot(x + 0.5 - 32, y + 0.5 - 32) < 30 ? Pixel{9, 9, 9, 255} : Pixel{};
  };
  const Outline outline = Outline::Of(Level(64, 64, disc), {64, 64});
  std::array<Vec2, Outline::kMostCornersWithin> whole;
  std::array<Vec2, Outline::kMostCornersWithin> left;
  const int all = outline.Within({{0, 0}, {1, 1}}, whole);
  const int half = outline.Within({{0, 0}, {0.5f, 1}}, left);
  ASSERT_GE(half, 3);
  for (int i = 0; i < half; ++i) {
    EXPECT_LE(left[i].x, 0.5f);
    EXPECT_TRUE(Inside(whole, all, left[i]));
  }
  EXPECT_NEAR(Area(left, half), Area(whole, all) / 2, 0.01);
  std::array<Vec2, Outline::kMostCornersWithin> corner;
  EXPECT_EQ(outline.Within({{0, 0}, {0.02f, 0.02f}}, corner), 0) << "a corner of it that is clear";
}

}  // namespace
}  // namespace zorvane
