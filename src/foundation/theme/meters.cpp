/*
 * Draws a gauge as layers of rounded shapes and builds two widgets that show amounts. Bar hangs a
 * Gauge on a stack that may hold a label; SetProgress then only changes the fraction that Draw
 * turns into a width. Pill has no Gauge and paints its own body behind a row.
 */
#include "foundation/theme/meters.h"

#include "engine/draw/painter.h"
#include "foundation/theme/buttons.h"

namespace zorvane {

void Gauge::Draw(Painter& painter, const Rect& rect) const {
  // The cap of an eighth leaves a thin bar room for its track: at height 70 the rim is 7, at 24 it
  // is 3.
  const Rect inside = rect.Grown(-std::min(theme::kOutline, rect.Height() / 8));
  painter.FillRect(rect, theme::kInk, kRound);
  painter.FillRect(inside, theme::kTrack, kRound);
  if (fillAmount > 0) {
    // Even a little is a whole rounded end.
    const float height = inside.Height();
    const Rect fill{inside.min,
                    {inside.min.x + std::max(inside.Width() * Clamp01(fillAmount), height * 0.6f), inside.max.y}};
    // A short fill is lower too. With 56 inside, the least width of 33.6 gives a height of 42;
    // from a width of 44.8 on it has the full 56.
    const Rect rounded = Rect::Around(fill.Centre(), {fill.Width(), std::min(height, fill.Width() * 1.25f)});
    painter.FillRect(rounded, color, kRound);
    painter.FillRect({fill.At({0, 0.58}) + Vec2{height / 3, 0}, fill.At({1, 0.86}) - Vec2{height / 3, 0}},
                     kWhite.WithAlpha(0.35f), kRound);
  }
  for (int i = 1; i < segments; ++i) {
    const float share = static_cast<float>(i) / segments;
    painter.Line(inside.At({share, 0.1}), inside.At({share, 0.9}), theme::kShadow, 4);
  }
}

void Gauge::SetProgress(double value, double total) { fillAmount = total > 0 ? Clamp01(value / total) : 0; }

namespace theme {

ui::View Bar(Color color, float height, Caption caption) {
  ui::View label = caption.given ? ui::Label(caption.text, kOutlined.Sized(height * 0.64f)) : ui::View();
  ui::View bar = ui::Stack(label) | ui::Height(height);
  bar->AddComponent<Gauge>().color = color;
  return bar;
}

ui::View Pill(Sprite icon, Caption amount, const ui::Command& plus, float width) {
  constexpr float kHeight = 104;
  constexpr float kIconSize = 124;
  constexpr float kOverhang = 40;
  const auto body = [](Painter& painter, const Rect& rect, Color fill) {
    // Narrowed by the whole overhang and moved by half of it, the body keeps its right edge and
    // starts 40 in from the left, where the icon sticks out.
    const Rect pill = Rect::Around(rect.Centre() + Vec2{kOverhang / 2, 0}, {rect.Width() - kOverhang, kHeight});
    painter.FillRect(pill.Moved({0, -8}), kShadow, kRound);
    painter.FillRect(pill, kInk, kRound);
    painter.FillRect(pill.Grown(-kOutline), fill, kRound);
  };
  ui::View plusSign = !plus ? ui::View()
                            : ui::Stack(Symbol(Sign::Plus, 52)) | ui::Size(78) |
                                  ui::Background({.color = kGreen, .radius = 28, .outline = 6, .outlineColor = kInk});
  ui::View pill = ui::Row(ui::Icon(icon, kIconSize), ui::Label(amount.text, kLabel) | ui::Grow, plusSign) | ui::Gap(6) |
                  ui::Padding(0, 0, plus ? 20 : 34, 0) | ui::Size(width, kIconSize) | ui::Background(body, kCream);
  return plus ? std::move(pill) | Clickable(plus) : std::move(pill);
}

}  // namespace theme
}  // namespace zorvane
