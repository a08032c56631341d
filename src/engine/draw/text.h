// Shows a text in its node's rectangle, shrinking it when it would not fit. See "engine/draw/text_layout.h" for tags.
#pragma once

#include <memory>
#include <string>

#include "engine/draw/graphic.h"
#include "engine/draw/text_layout.h"

namespace zorvane {

enum class TextAlign { Left, Centre, Right };

struct TextStyle {
  float size = 54;
  Color color = kBlack;
  float outline = 0;  // how far it reaches beyond the letters, as a share of the size
  float drop = 0;     // the outline is repeated this share of the size lower
  Color outlineColor = kBlack;
  TextAlign align = TextAlign::Centre;
  bool wraps = false;

  constexpr TextStyle Sized(float newSize) const { return With(&TextStyle::size, newSize); }
  constexpr TextStyle Colored(Color newColor) const { return With(&TextStyle::color, newColor); }
  constexpr TextStyle Left() const { return With(&TextStyle::align, TextAlign::Left); }
  constexpr TextStyle Right() const { return With(&TextStyle::align, TextAlign::Right); }
  constexpr TextStyle Wrapped() const { return With(&TextStyle::wraps, true); }

 private:
  template <class T>
  constexpr TextStyle With(T TextStyle::*field, T value) const {
    TextStyle copy = *this;
    copy.*field = value;
    return copy;
  }
};

class Text : public Graphic {
 public:
  explicit Text(std::string text = {}, const TextStyle& style = {});
  ~Text() override;

  void SetText(std::string next);
  void SetNumber(long long number) { SetText(std::to_string(number)); }
  const std::string& GetText() const { return text; }
  void SetStyle(const TextStyle& next);
  const TextStyle& Style() const { return style; }

  // Whether it sticks out of its rectangle even at its smallest.
  bool IsClipped() const;
  // The part of its node's rectangle that the lines take.
  Rect InkRect() const;
  // The size of its smallest letters as they are drawn, after any shrinking, in the node's units.
  float DrawnSize() const;
  // Its lines as drawn.
  const TextLayout& Lines() const;

  void Draw(Painter& painter, const Rect& rect) const override;
  Vec2 Measure(float maxWidth) const override;

 private:
  struct Cache;

  void Changed();
  const Cache& FitInto(Vec2 room) const;

  std::string text;
  TextStyle style;
  std::unique_ptr<Cache> cache;
};

}  // namespace zorvane
