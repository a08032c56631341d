// Pixels in memory, top row first, with premultiplied alpha so that they can be averaged and filtered without fringes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"

namespace zorvane {

struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  friend bool operator==(Pixel, Pixel) = default;
};

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  static Bitmap Filled(int width, int height, Pixel pixel = {});
  // Both take a content key with its extension. Any thread may call them.
  static std::optional<Bitmap> Load(const std::string& key);
  static std::optional<Vec2> SizeOf(const std::string& key);
  // The largest rectangle of a PNG with transparency that is wholly opaque, in its pixels from the top left, as the
  // bake notes it; nothing when there is none or it was not noted.
  static std::optional<Rect> OpaqueRectOf(const std::string& key);

  Pixel& At(int x, int y) { return pixels[y * width + x]; }

  Bitmap Halved() const;
  // One pixel larger on every side, repeating the edge.
  Bitmap Bordered() const;
  void MakeGrey();
  std::string EncodePng() const;
};

}  // namespace zorvane
