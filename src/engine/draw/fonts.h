// The game's three typefaces as one: each character comes from the first face that has it. Measures are in ems, so a
// text's layout is the same at every window size.
#pragma once

#include "engine/draw/bitmap.h"

namespace zorvane::fonts {

struct Glyph {
  int face = 0;
  unsigned index = 0;  // 0: no face has the character
  float advance = 0;
};

struct GlyphImage {
  Bitmap bitmap;  // white; empty for a blank
  Vec2 topLeft;   // from the pen, in pixels
};

Glyph Find(char32_t character);
float Kerning(Glyph left, Glyph right);
// The glyph at that size, grown on every side by `outline` pixels with round corners.
GlyphImage Rasterise(Glyph glyph, int pixelSize, float outline);

}  // namespace zorvane::fonts
