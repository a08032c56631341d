/*
 * Lays a text out at falling sizes until it fits, then paints its glyphs. Drawing and the
 * questions about the drawn text share FitInto and its cached layout, while Measure caches a size
 * of its own, without shrinking. The cache compares only the room or the width, so a new text or
 * style must go through Changed.
 */
#include "engine/draw/text.h"

#include <tuple>

#include "engine/core/node.h"
#include "engine/draw/painter.h"

namespace zorvane {
namespace {

constexpr float kSmallestShrink = 0.55f;
constexpr float kShrinkStep = 0.05f;

// Left gives 0, Centre 0.5 and Right 1: the share of the spare width that goes to the left of the
// text.
float AlignOf(const TextStyle& style) { return static_cast<int>(style.align) / 2.f; }

TextLayout LayOut(const std::string& text, const TextStyle& style, float width, float shrink) {
  return TextLayout::Of(text, {style.size, shrink, style.wraps ? std::optional(width) : std::nullopt, AlignOf(style)});
}

Rect Placed(Vec2 size, const Rect& room, const TextStyle& style) {
  const Vec2 corner = room.min + (room.Size() - size) * Vec2{AlignOf(style), 0.5f};
  return {corner, corner + size};
}

// A line's height includes air above and below its letters, which may stick out unnoticed.
bool Fits(Vec2 size, Vec2 room, float fontSize) { return size.x <= room.x + 0.5f && size.y <= room.y + fontSize / 4; }

}  // namespace

struct Text::Cache {
  std::optional<float> measuredFor;
  Vec2 measured;
  std::optional<Vec2> fittedTo;
  TextLayout fitted;
  float shrink = 1;
};

Text::Text(std::string text, const TextStyle& style)
    : text(std::move(text)), style(style), cache(std::make_unique<Cache>()) {
  color = style.color;
}

Text::~Text() = default;

void Text::SetText(std::string next) {
  if (text == next) return;
  text = std::move(next);
  Changed();
}

void Text::SetStyle(const TextStyle& next) {
  style = next;
  color = next.color;
  Changed();
}

void Text::Changed() {
  *cache = {};
  const Vec2 size = GetNode().GetBox().size;
  if (size.x < 0 || size.y < 0) GetNode().MarkLayoutDirty();
}

bool Text::IsClipped() const {
  const Vec2 room = GetNode().Size();
  return !text.empty() && !Fits(FitInto(room).fitted.size, room, style.size);
}

Rect Text::InkRect() const {
  const Rect rect = GetNode().LocalRect();
  return Placed(FitInto(rect.Size()).fitted.size, rect, style);
}

// Letters that a tag enlarges do not count, and a text without glyphs gives the style's size.
float Text::DrawnSize() const {
  float smallest = style.size;
  for (const auto& glyph : FitInto(GetNode().Size()).fitted.glyphs) smallest = std::min(smallest, glyph.size);
  return smallest;
}

// The reference is into the cache, so the next fitting to another size overwrites what it shows.
const TextLayout& Text::Lines() const { return FitInto(GetNode().Size()).fitted; }

Vec2 Text::Measure(float maxWidth) const {
  // Without wrapping the width does not affect the layout, so one measurement serves until the
  // text or style changes.
  if (!cache->measuredFor || (style.wraps && cache->measuredFor != maxWidth)) {
    cache->measuredFor = maxWidth;
    cache->measured = LayOut(text, style, maxWidth, 1).size;
  }
  return {std::min(cache->measured.x, maxWidth), cache->measured.y};
}

const Text::Cache& Text::FitInto(Vec2 room) const {
  if (cache->fittedTo == room) return *cache;
  cache->fittedTo = room;
  // A word cut in two, or a last line of one or two CJK letters, is worse than a slightly smaller text; but a text
  // that cannot be mended so takes the largest size that fits.
  std::optional<std::pair<TextLayout, float>> firstFit;
  // Ten sizes are tried, from 1 down to 0.55. The bound lies half a step lower, at 0.525, so that
  // rounding in the repeated subtraction cannot lose the last one.
  for (float shrink = 1; shrink > kSmallestShrink - kShrinkStep / 2; shrink -= kShrinkStep) {
    cache->fitted = LayOut(text, style, room.x, shrink);
    cache->shrink = shrink;
    if (!Fits(cache->fitted.size, room, style.size)) continue;
    if (!cache->fitted.orphaned) return *cache;
    if (!firstFit) firstFit.emplace(cache->fitted, shrink);
  }
  // When nothing fitted, the smallest layout stays in the cache, and IsClipped finds it too big.
  if (firstFit) std::tie(cache->fitted, cache->shrink) = std::move(*firstFit);
  return *cache;
}

void Text::Draw(Painter& painter, const Rect& rect) const {
  // Outlines may reach beyond the rectangle, so visibility is tested with a margin of one font
  // size.
  if (text.empty() || color.a <= 0 || !painter.IsVisible(rect.Grown(style.size))) return;
  const TextLayout& layout = FitInto(rect.Size()).fitted;
  const Vec2 topLeft = Placed(layout.size, rect, style).At({0, 1});

  const Color outlineColor = style.outlineColor * kWhite.WithAlpha(color.a);
  // All outlines are painted before any letter; otherwise a glyph's outline would cover part of
  // the letter before it.
  for (const auto& [glyph, pen, size, tagColor] : layout.glyphs) {
    if (style.outline <= 0) break;
    const Vec2 at = topLeft + pen;
    if (style.drop > 0)
      painter.DrawGlyph(glyph, at - Vec2{0, style.drop * size}, size, style.outline * size, outlineColor);
    painter.DrawGlyph(glyph, at, size, style.outline * size, outlineColor);
  }
  for (const auto& [glyph, pen, size, tagColor] : layout.glyphs) {
    // A tag's color replaces the text's but is still faded by its alpha: 0.5 within a text at 0.5
    // is drawn at 0.25.
    painter.DrawGlyph(glyph, topLeft + pen, size, 0, tagColor ? tagColor->WithAlpha(tagColor->a * color.a) : color);
  }
}

}  // namespace zorvane
