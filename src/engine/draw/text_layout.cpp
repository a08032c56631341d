#include "engine/draw/text_layout.h"

#include <linebreak.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <mutex>
#include <unordered_set>

#include "engine/content/content.h"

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
  bool partsWord = false;  // a break after it would part a word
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
bool IsDigit(char32_t code) { return code >= '0' && code <= '9'; }

// In Chinese a number stays with the word that counts it and with the 第 that orders it: "200 次", "第 3 集". The
// spaces around it are no place to break, and the letters on either side still are.
bool HoldsNumber(const std::vector<Character>& characters, std::size_t space) {
  if (characters[space].code != ' ' || space == 0 || space + 1 >= characters.size()) return false;
  const char32_t before = characters[space - 1].code;
  const char32_t after = characters[space + 1].code;
  return (IsDigit(before) && IsHan(after)) || (before == U'\u7B2C' && IsDigit(after));
}

std::u32string Decode(std::string_view text) {
  std::u32string codes;
  while (!text.empty()) codes.push_back(TakeCharacter(text));
  return codes;
}

// Chinese words that a line may not part, one a line: the game's own terms and common words, which the bake gathers.
class ChineseWords {
 public:
  static const ChineseWords& Get() {
    static std::mutex mutex;
    static std::optional<ChineseWords> words;
    const std::lock_guard lock(mutex);
    // Until the content is there, lines break as if there were no words.
    if (!words) {
      const std::optional<std::string> list = content::Read(TextLayout::kChineseWordsKey);
      if (!list) return none;
      words.emplace(*list);
    }
    return *words;
  }

  // The length of each word that begins at `at`.
  template <class Each>
  void Matching(std::u32string_view codes, std::size_t at, Each each) const {
    for (std::size_t length = 2; length <= longest && at + length <= codes.size(); ++length) {
      if (words.contains(codes.substr(at, length))) each(length);
    }
  }

  ChineseWords() = default;
  explicit ChineseWords(std::string_view list) {
    while (!list.empty()) {
      const std::size_t end = std::min(list.find('\n'), list.size());
      std::u32string word = Decode(list.substr(0, end));
      list.remove_prefix(std::min(end + 1, list.size()));
      if (word.size() < 2) continue;
      longest = std::max(longest, word.size());
      words.insert(std::move(word));
    }
  }

 private:
  // Looked up by views, which cost no copies.
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::u32string_view word) const { return std::hash<std::u32string_view>{}(word); }
  };

  static const ChineseWords none;
  std::unordered_set<std::u32string, Hash, std::equal_to<>> words;
  std::size_t longest = 0;
};

const ChineseWords ChineseWords::none;

// Chinese numbers and the words that count them: 十二片, 兩次, 三題.
bool IsChineseNumeral(char32_t code) {
  return std::u32string_view(U"一二三四五六七八九十百千萬兩幾").find(code) != std::u32string_view::npos;
}
bool IsMeasureWord(char32_t code) {
  return std::u32string_view(U"個次片集章天關張位名枚座份條頂道局圈號秒分點題件隻種組").find(code) !=
         std::u32string_view::npos;
}

// A Korean word that a line may not leave behind at its end: a number or a word that picks out the next one
// ("두 번", "온 마을", "여러 줄이면", "할 수 없어요"), and one that may not begin a line, as it leans on the word
// before ("시간 안에", "하지 마세요", "할 수 있어요"). "매일 하나씩" holds together too.
bool LeansForward(std::u32string_view word) {
  constexpr std::u32string_view kDeterminers[] = {
      U"한", U"두",   U"세", U"네", U"다섯", U"여섯", U"일곱", U"여덟", U"아홉", U"열",   U"스무", U"몇", U"여러",
      U"온", U"모든", U"각", U"첫", U"새",   U"이",   U"그",   U"저",   U"매",   U"매일", U"단",   U"딱", U"수"};
  if (!word.empty() && std::all_of(word.begin(), word.end(), [](char32_t code) { return IsDigit(code); })) return true;
  return std::find(std::begin(kDeterminers), std::end(kDeterminers), word) != std::end(kDeterminers);
}

bool LeansBack(std::u32string_view word) {
  constexpr std::u32string_view kBound[] = {U"안에", U"안으로",   U"마세요", U"말고", U"말아요",
                                            U"수",   U"수도",     U"수가",   U"수는", U"것",
                                            U"뿐",   U"뿐이에요", U"동안",   U"이내", U"만에"};
  while (!word.empty() && !IsHangul(word.back())) word.remove_suffix(1);
  return std::find(std::begin(kBound), std::end(kBound), word) != std::end(kBound);
}

// Where a line may end: after a space, where Chinese allows, but never before closing punctuation. A break that would
// part a word is marked, so that it is taken only when nothing else fits.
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

  std::u32string text;
  for (const Character& character : characters) text.push_back(character.code);
  const auto partsFrom = [&](std::size_t from, std::size_t length) {
    for (std::size_t i = from; i + 1 < from + length; ++i) characters[i].partsWord = true;
  };
  const ChineseWords& words = ChineseWords::Get();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsHan(text[i])) continue;
    words.Matching(text, i, [&](std::size_t length) { partsFrom(i, length); });
    std::size_t end = i;
    while (end < text.size() && IsChineseNumeral(text[end])) ++end;
    if (end > i && end < text.size() && IsMeasureWord(text[end])) partsFrom(i, end + 1 - i);
  }
  for (std::size_t space = text.find(' '); space != text.npos; space = text.find(' ', space + 1)) {
    const std::size_t begin = text.rfind(' ', space - 1 < text.size() ? space - 1 : 0);
    const std::size_t from = space == 0 || begin == text.npos ? 0 : begin + 1;
    const std::size_t end = std::min(text.find_first_of(U" \n", space + 1), text.size());
    const std::u32string_view before = std::u32string_view(text).substr(from, space - from);
    const std::u32string_view after = std::u32string_view(text).substr(space + 1, end - space - 1);
    const bool korean =
        std::any_of(before.begin(), before.end(), IsHangul) || std::any_of(after.begin(), after.end(), IsHangul);
    if (korean && (LeansForward(before) || LeansBack(after))) characters[space].partsWord = true;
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

// The width of the ink of characters [from, to).
float InkWidth(const std::vector<Character>& characters, std::size_t from, std::size_t to) {
  while (to > from && characters[to - 1].code <= ' ') --to;
  float width = 0;
  for (std::size_t i = from; i < to; ++i) width += characters[i].advance;
  return width;
}

// What a break after `at - 1` costs: nothing after a sentence, little after a comma, more between words, and much
// inside a word.
float BreakCost(const std::vector<Character>& characters, std::size_t at) {
  std::size_t last = at;
  while (last > 0 && characters[last - 1].code <= ' ') --last;
  if (last == 0) return 0;
  if (characters[at - 1].partsWord) return 4;
  constexpr std::u32string_view kSentenceEnds = U".!?\u2026\u3002\uFF01\uFF1F";
  constexpr std::u32string_view kPauses = U",;:\u3001\uFF0C\uFF1B\uFF1A";
  std::size_t mark = last;
  while (mark > 0 &&
         std::u32string_view(U")]'\"\u300D\u300F\uFF09").find(characters[mark - 1].code) != std::u32string_view::npos)
    --mark;
  const char32_t code = mark > 0 ? characters[mark - 1].code : 0;
  if (kSentenceEnds.find(code) != kSentenceEnds.npos) return 0;
  if (kPauses.find(code) != kPauses.npos) return 0.02f;
  return 0.3f;
}

// The places inside [from, to) where a line may end.
std::vector<std::size_t> BreaksWithin(const std::vector<Character>& characters, std::size_t from, std::size_t to) {
  std::vector<std::size_t> breaks;
  for (std::size_t i = from; i + 1 < to; ++i) {
    if (characters[i].mayBreakAfter) breaks.push_back(i + 1);
  }
  return breaks;
}

// The same number of lines as the greedy breaker found, broken where a reader would break them: lines of even
// length, each ending at a sentence's end or a comma where one is near, never inside a word when another break
// serves, and a last line that is neither one word alone nor one or two CJK letters where a break allows otherwise.
std::vector<std::size_t> Typeset(const std::vector<Character>& characters, std::size_t start,
                                 const std::vector<std::size_t>& greedy, float wrapWidth) {
  constexpr float kSlack = 0.01f;
  constexpr float kLastLineWeight = 0.5f;
  constexpr float kAlone = 1;
  constexpr float kOrphan = 3;
  const std::size_t end = greedy.back();
  const std::size_t lines = greedy.size();
  std::vector<std::size_t> points = BreaksWithin(characters, start, end);
  points.insert(points.begin(), start);
  points.push_back(end);

  const auto ragged = [&](std::size_t from, std::size_t to) {
    const float room = (wrapWidth - InkWidth(characters, from, to)) / wrapWidth;
    return room * room;
  };
  const auto fits = [&](std::size_t a, std::size_t b) {
    return b == a + 1 || InkWidth(characters, points[a], points[b]) <= wrapWidth + kSlack;
  };
  const auto lastLine = [&](std::size_t a) {
    float cost = kLastLineWeight * ragged(points[a], end);
    const auto whole = [&](std::size_t at) { return characters[at - 1].partsWord; };
    if (std::all_of(points.begin() + a + 1, points.end() - 1, whole)) cost += kAlone;
    if (EndsOnOrphan(characters, {points[a], end})) cost += kOrphan;
    return cost;
  };

  constexpr float kNever = std::numeric_limits<float>::infinity();
  // best[k][b]: the least cost of k lines that end at points[b], and where the last of them began.
  std::vector<std::vector<float>> best(lines, std::vector<float>(points.size(), kNever));
  std::vector<std::vector<std::size_t>> from(lines, std::vector<std::size_t>(points.size(), 0));
  for (std::size_t b = 1; b + 1 < points.size(); ++b) {
    if (fits(0, b)) best[0][b] = ragged(start, points[b]) + BreakCost(characters, points[b]);
  }
  for (std::size_t k = 1; k + 1 < lines; ++k) {
    for (std::size_t b = 1; b + 1 < points.size(); ++b) {
      for (std::size_t a = 1; a < b; ++a) {
        if (best[k - 1][a] == kNever || !fits(a, b)) continue;
        const float cost = best[k - 1][a] + ragged(points[a], points[b]) + BreakCost(characters, points[b]);
        if (cost < best[k][b]) best[k][b] = cost, from[k][b] = a;
      }
    }
  }
  float least = kNever;
  std::size_t last = 0;
  for (std::size_t a = 1; a + 1 < points.size(); ++a) {
    if (best[lines - 2][a] == kNever || !fits(a, points.size() - 1)) continue;
    const float cost = best[lines - 2][a] + lastLine(a);
    if (cost < least) least = cost, last = a;
  }
  if (least == kNever) return greedy;
  std::vector<std::size_t> ends{end};
  for (std::size_t k = lines - 1, a = last; k > 0; a = from[--k][a]) ends.insert(ends.begin(), points[a]);
  return ends;
}

// What a reader would still hold against the lines: a word parted, or a last line of one word that the line above
// could have joined.
void Judge(const std::vector<Character>& characters, std::size_t start, const std::vector<std::size_t>& ends,
           float wrapWidth, TextLayout& layout) {
  constexpr float kSlack = 0.01f;
  for (std::size_t line = 0; line + 1 < ends.size(); ++line) {
    if (characters[ends[line] - 1].partsWord) layout.partsWord = true;
  }
  if (ends.size() < 2) return;
  const std::size_t lastStart = ends[ends.size() - 2];
  const auto inside = BreaksWithin(characters, lastStart, ends.back());
  if (std::any_of(inside.begin(), inside.end(), [&](std::size_t at) { return !characters[at - 1].partsWord; })) return;
  const std::size_t above = ends.size() > 2 ? ends[ends.size() - 3] : start;
  for (const std::size_t at : BreaksWithin(characters, above, lastStart)) {
    if (characters[at - 1].partsWord || InkWidth(characters, at, ends.back()) > wrapWidth + kSlack) continue;
    layout.leavesWordAlone = true;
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
      paragraph = Typeset(characters, start, paragraph, *options.wrapWidth);
      layout.orphaned = layout.orphaned || EndsOnOrphan(characters, paragraph);
      Judge(characters, start, paragraph, *options.wrapWidth, layout);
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
