// Breaks a text into lines and places its glyphs. It understands <color=#RRGGBB[AA]> and <size=N> or <size=N%> with
// their closing tags. Korean and English break at spaces, Chinese wherever its punctuation allows, and no line begins
// with closing punctuation. A paragraph that would end on a line of one or two CJK letters is broken earlier, so that
// its lines even out; a Chinese break moves to a comma or full stop nearby; and a number keeps the word that counts it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/fonts.h"

namespace zorvane {

struct TextLayout {
  struct PlacedGlyph {
    fonts::Glyph glyph;
    Vec2 pen;  // from the top left corner of the text
    float size = 0;
    std::optional<Color> color;
  };
  struct Options {
    float size = 0;
    float shrink = 1;                // multiplies every size, those of tags too
    std::optional<float> wrapWidth;  // unset: lines end only at line feeds
    float align = 0.5f;              // of the lines to each other, 0 left to 1 right
  };

  static TextLayout Of(std::string_view text, const Options& options);

  std::vector<PlacedGlyph> glyphs;
  Vec2 size;
  // A paragraph still ends on one or two CJK letters, however its lines are broken: the text wants more room, or to
  // be smaller.
  bool orphaned = false;
};

// The text as it reads, without its tags.
std::string StripTags(std::string_view text);

}  // namespace zorvane
