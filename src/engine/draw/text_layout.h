// Breaks a text into lines and places its glyphs. It understands <color=#RRGGBB[AA]> and <size=N> or <size=N%> with
// their closing tags. Korean and English break at spaces, Chinese between words, and no line begins with closing
// punctuation. A paragraph takes as few lines as it must, evened out, and each line ends where a reader would pause:
// at a sentence's end before a comma, at a comma before a space or a boundary between Chinese words. No break parts a
// Chinese word of the dictionary, a number from the word that counts it, or a Korean number or determiner from its
// word, unless nothing else fits; and no last line is one word alone, or one or two CJK letters, that another break
// of the same lines would have kept company.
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

  // The Chinese words that no line parts, one a line.
  static constexpr std::string_view kChineseWordsKey = "Fonts/ChineseWords.txt";

  std::vector<PlacedGlyph> glyphs;
  Vec2 size;
  // A paragraph still ends on one or two CJK letters, however its lines are broken: the text wants more room, or to
  // be smaller.
  bool orphaned = false;
  // A line ends inside a word, as nothing else fitted.
  bool partsWord = false;
  // The last line of a paragraph is one word, which the line above could have kept company.
  bool leavesWordAlone = false;
};

// The text as it reads, without its tags.
std::string StripTags(std::string_view text);

}  // namespace zorvane
