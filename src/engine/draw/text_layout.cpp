#include "engine/draw/text_layout.h"

#include <linebreak.h>

#include <charconv>

namespace zorvane {
namespace {

constexpr float kLineHeight = 1.2f;
constexpr float kBaseline = 0.95f;  // below the top of a line; puts capitals and digits in its middle

struct Character {
  char32_t code = 0;
  float size = 0;
  std::optional<Color> color;
  fonts::Glyph glyph;
  float advance = 0;
  bool mayBreakAfter = false;
};

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  char32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
  for (std::size_t i = 1; i < length && i < text.size(); ++i) code = code << 6 | (text[i] & 0x3F);
  text.remove_prefix(std::min(length, text.size()));
  return code;
}

// Takes one of our tags off the front and answers what stands between its brackets. Anything else is plain text.
std::optional<std::string_view> TakeTag(std::string_view& text) {
  for (const std::string_view start : {"<color=", "<size=", "</color>", "</size>"}) {
    if (!text.starts_with(start)) continue;
    const std::size_t end = text.find('>');
    if (end == text.npos) break;
    const std::string_view tag = text.substr(1, end - 1);
    text.remove_prefix(end + 1);
    return tag;
  }
  return std::nullopt;
}

std::optional<Color> ParseColor(std::string_view value) {
  for (const auto& [name, hex] : {std::pair{"red", 0xFF0000}, {"yellow", 0xFFFF00}, {"white", 0xFFFFFF}}) {
    if (value == name) return Rgb(hex);
  }
  std::uint32_t hex = 0;
  if (!value.starts_with('#')) return std::nullopt;
  std::from_chars(value.data() + 1, value.data() + value.size(), hex, 16);
  return value.size() == sizeof "RRGGBBAA" ? Rgb(hex >> 8, (hex & 0xFF) / 255.f) : Rgb(hex);
}

float ParseSize(std::string_view value, float base) {
  float number = 0;
  std::from_chars(value.data(), value.data() + value.size(), number);
  if (number < 0) return std::max(base + number, 1.f);  // relative to the text's own size
  if (!(number > 0)) return base;
  return value.ends_with('%') ? base * number / 100 : number;
}

std::vector<Character> Parse(std::string_view text, const TextLayout::Options& options) {
  std::vector<Character> characters;
  std::vector<float> sizes{options.size};
  std::vector<std::optional<Color>> colors{std::nullopt};
  while (!text.empty()) {
    if (const auto tag = TakeTag(text)) {
      const std::string_view value = tag->substr(tag->find('=') + 1);
      if (tag->starts_with("color")) colors.push_back(ParseColor(value));
      if (tag->starts_with("size")) sizes.push_back(ParseSize(value, options.size));
      if (*tag == "/color" && colors.size() > 1) colors.pop_back();
      if (*tag == "/size" && sizes.size() > 1) sizes.pop_back();
      continue;
    }
    Character next{TakeCharacter(text), sizes.back() * options.shrink, colors.back()};
    if (next.code >= ' ') next.glyph = fonts::Find(next.code);
    next.advance = next.glyph.advance * next.size;
    if (!characters.empty())
      characters.back().advance += fonts::Kerning(characters.back().glyph, next.glyph) * next.size;
    characters.push_back(next);
  }
  return characters;
}

bool IsHangul(char32_t code) { return code >= 0xAC00 && code <= 0xD7A3; }

// Han, kana and Hangul: the letters of which one or two alone make a line look forgotten.
bool IsCjkLetter(char32_t code) {
  return IsHangul(code) || (code >= 0x3040 && code <= 0x30FF) || (code >= 0x3400 && code <= 0x4DBF) ||
         (code >= 0x4E00 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF);
}

// Marks that belong to what stands before them, so no line may begin with one.
bool IsClosing(char32_t code) {
  constexpr std::u32string_view kClosing =
      U")]},.!?:;%\u2026\u3001\u3002\u3009\u300B\u300D\u300F\u3011\u301C"
      U"\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF5E";
  return kClosing.find(code) != kClosing.npos;
}

bool IsHan(char32_t code) { return IsCjkLetter(code) && !IsHangul(code); }

// In Chinese a number stays with the word that counts it and with the 第 that orders it: "200 次", "第 3 集". The
// spaces around it are no place to break, and the letters on either side still are.
bool HoldsNumber(const std::vector<Character>& characters, std::size_t space) {
  if (characters[space].code != ' ' || space == 0 || space + 1 >= characters.size()) return false;
  const char32_t before = characters[space - 1].code;
  const char32_t after = characters[space + 1].code;
  const auto isDigit = [](char32_t code) { return code >= '0' && code <= '9'; };
  return (isDigit(before) && IsHan(after)) || (before == U'\u7B2C' && isDigit(after));
}

void MarkBreaks(std::vector<Character>& characters) {
  std::vector<utf32_t> codes;
  // Passing Hangul off as Latin letters keeps Korean words whole.
  for (const Character& character : characters) codes.push_back(IsHangul(character.code) ? 'a' : character.code);
  std::vector<char> breaks(codes.size());
  set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breaks.data());
  for (std::size_t i = 0; i < breaks.size(); ++i) {
    const char32_t next = i + 1 < characters.size() ? characters[i + 1].code : 0;
    characters[i].mayBreakAfter = breaks[i] == LINEBREAK_ALLOWBREAK && !IsClosing(next) && !HoldsNumber(characters, i);
  }
}

// One past the last character of the line that begins at `start`. A word that is too long is left to stick out.
std::size_t LineEnd(const std::vector<Character>& characters, std::size_t start, std::optional<float> wrapWidth) {
  constexpr float kSlack = 0.01f;
  std::size_t lastBreak = start;
  float width = 0;
  for (std::size_t i = start; i < characters.size(); ++i) {
    if (characters[i].code == '\n') return i + 1;
    width += characters[i].advance;
    if (wrapWidth && width > *wrapWidth + kSlack && characters[i].code != ' ' && lastBreak > start) return lastBreak;
    if (characters[i].mayBreakAfter) lastBreak = i + 1;
  }
  return characters.size();
}

// The ends of the lines of the paragraph that begins at `start`, which ends at a line feed or with the text.
std::vector<std::size_t> ParagraphEnds(const std::vector<Character>& characters, std::size_t start,
                                       std::optional<float> wrapWidth) {
  std::vector<std::size_t> ends;
  do {
    start = LineEnd(characters, start, wrapWidth);
    ends.push_back(start);
  } while (start < characters.size() && characters[start - 1].code != '\n');
  return ends;
}

// Whether a paragraph that had to be wrapped ends on a line of only one or two CJK letters.
bool EndsOnOrphan(const std::vector<Character>& characters, const std::vector<std::size_t>& ends) {
  if (ends.size() < 2) return false;
  int letters = 0;
  for (std::size_t i = ends[ends.size() - 2]; i < ends.back(); ++i) {
    const char32_t code = characters[i].code;
    if (code <= ' ' || IsClosing(code)) continue;
    if (!IsCjkLetter(code)) return false;
    ++letters;
  }
  return letters <= 2;
}

// The same number of lines in the narrowest width that holds them, which evens them out and fills the last one.
std::vector<std::size_t> Balanced(const std::vector<Character>& characters, std::size_t start,
                                  std::vector<std::size_t> ends, float wrapWidth) {
  constexpr int kSteps = 14;
  float narrow = 0;
  for (int step = 0; step < kSteps; ++step) {
    const float width = (narrow + wrapWidth) / 2;
    std::vector<std::size_t> tried = ParagraphEnds(characters, start, width);
    if (tried.size() > ends.size()) {
      narrow = width;
    } else {
      wrapWidth = width;
      ends = std::move(tried);
    }
  }
  return ends;
}

// The width of the ink of characters [from, to).
float InkWidth(const std::vector<Character>& characters, std::size_t from, std::size_t to) {
  while (to > from && characters[to - 1].code <= ' ') --to;
  float width = 0;
  for (std::size_t i = from; i < to; ++i) width += characters[i].advance;
  return width;
}

// Chinese may break between any two letters, but a line that ends on a comma or a full stop reads better than one
// that ends inside a phrase. Each break that falls inside one moves to a pause nearby, where both lines still fit.
void MoveBreaksToPauses(const std::vector<Character>& characters, std::size_t start, std::vector<std::size_t>& ends,
                        float wrapWidth) {
  constexpr float kSlack = 0.01f;
  const auto isPause = [&](std::size_t at) {
    const Character& last = characters[at - 1];
    return last.mayBreakAfter && (last.code <= ' ' || IsClosing(last.code));
  };
  for (std::size_t line = 0; line + 1 < ends.size(); ++line) {
    const std::size_t from = line == 0 ? start : ends[line - 1];
    const std::size_t at = ends[line];
    const std::size_t to = ends[line + 1];
    if (isPause(at)) continue;
    const std::size_t reach = std::max<std::size_t>(2, (at - from) / 4);
    const auto fits = [&](std::size_t pause) {
      return pause > from && pause < to && isPause(pause) && InkWidth(characters, from, pause) <= wrapWidth + kSlack &&
             InkWidth(characters, pause, to) <= wrapWidth + kSlack;
    };
    for (std::size_t step = 1; step <= reach; ++step) {
      if (fits(at + step)) {
        ends[line] = at + step;
        break;
      }
      if (step < at && fits(at - step)) {
        ends[line] = at - step;
        break;
      }
    }
  }
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const Options& options) {
  auto characters = Parse(text, options);
  if (options.wrapWidth && !characters.empty()) MarkBreaks(characters);

  TextLayout layout;
  std::vector<std::size_t> ends;
  for (std::size_t start = 0; start < characters.size(); start = ends.back()) {
    std::vector<std::size_t> paragraph = ParagraphEnds(characters, start, options.wrapWidth);
    if (paragraph.size() > 1) {
      if (EndsOnOrphan(characters, paragraph)) {
        paragraph = Balanced(characters, start, std::move(paragraph), *options.wrapWidth);
      }
      std::vector<std::size_t> paused = paragraph;
      MoveBreaksToPauses(characters, start, paused, *options.wrapWidth);
      if (!EndsOnOrphan(characters, paused)) paragraph = std::move(paused);
      layout.orphaned = layout.orphaned || EndsOnOrphan(characters, paragraph);
    }
    ends.insert(ends.end(), paragraph.begin(), paragraph.end());
  }
  for (std::size_t line = 0, start = 0; line < ends.size(); start = ends[line++]) {
    const std::size_t end = ends[line];
    std::size_t inkEnd = end;
    while (inkEnd > start && characters[inkEnd - 1].code <= ' ') --inkEnd;

    float width = 0;
    float tallest = characters[start].size;
    for (std::size_t i = start; i < inkEnd; ++i) {
      width += characters[i].advance;
      tallest = std::max(tallest, characters[i].size);
    }
    Vec2 pen{-width * options.align, -layout.size.y - tallest * kBaseline};
    for (std::size_t i = start; i < inkEnd; pen.x += characters[i++].advance) {
      const Character& character = characters[i];
      if (character.code > ' ') layout.glyphs.push_back({character.glyph, pen, character.size, character.color});
    }
    layout.size = {std::max(layout.size.x, width), layout.size.y + tallest * kLineHeight};
  }
  if (characters.empty()) layout.size.y = options.size * options.shrink * kLineHeight;
  for (PlacedGlyph& glyph : layout.glyphs) glyph.pen.x += layout.size.x * options.align;
  return layout;
}

std::string StripTags(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    if (TakeTag(text)) continue;
    plain += text[0];
    text.remove_prefix(1);
  }
  return plain;
}

}  // namespace zorvane
