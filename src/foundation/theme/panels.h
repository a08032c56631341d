// What content lies on: the sheet that nearly every popup is, and the panels, cards and bubbles inside and outside it.
// Each lays its children out in a column.
#pragma once

#include <optional>

#include "engine/ui/view.h"
#include "foundation/theme/caption.h"
#include "foundation/theme/palette.h"

namespace zorvane::theme {

struct SheetOptions {
  Caption title;
  ui::Command close;  // gives it the red cross
  Color ribbon = kRed;
  Sprite mascot;  // peeks over the top
  float width = 1420;
  float height = Box::kAuto;  // set it when a child grows or scrolls; 2200 is about the most with a mascot
  bool confetti = false;
  std::optional<ui::FieldBinder> titleField;  // for a title that code fills in
};

// Shapes for ui::Background.
void PaintPanel(Painter& painter, const Rect& rect, Color frame);
void PaintCard(Painter& painter, const Rect& rect, Color fill);
void PaintBubble(Painter& painter, const Rect& rect, Color fill);

ui::View SheetOf(const SheetOptions& options, ui::Views children);
ui::View OverlayOf(ui::Views children);

// A whole popup: the shade over the screen and a panel that pops in, with a ribbon across its top edge. More can be put
// on the shade with ui::With.
template <class... Children>
ui::View Sheet(const SheetOptions& options, Children&&... children) {
  return SheetOf(options, ui::Views::Of(children...));
}

// A popup without a panel: the shade alone, with its children stacked on it.
template <class... Children>
ui::View Overlay(Children&&... children) {
  return OverlayOf(ui::Views::Of(children...));
}

// Cream in a golden frame. It keeps touches from what lies below.
template <class... Children>
ui::View Panel(Children&&... children) {
  return ui::Column(children...) | ui::Gap(kGap) | ui::Padding(70, 70, 70, 90) | ui::Background(PaintPanel, kFrame) |
         ui::Blocks;
}

// A white cell or list row. Its fill is the `color` of its Drawing.
template <class... Children>
ui::View Card(Children&&... children) {
  return ui::Column(children...) | ui::Gap(12) | ui::Padding(24, 20, 24, 30) | ui::Background(PaintCard, kWhite);
}

// A sunken, sandy area.
template <class... Children>
ui::View Well(Children&&... children) {
  return ui::Column(children...) | ui::Gap(20) | ui::Padding(24) | ui::Background({kWell, 48});
}

// A speech bubble whose tail hangs below its middle. Its outline and tail reach this far beyond its rectangle.
inline constexpr Rect kBubbleOverhang{{kOutline, 34 + 1.6f * kOutline}, {kOutline, kOutline}};
template <class... Children>
ui::View Bubble(Children&&... children) {
  return ui::Column(children...) | ui::Gap(8) | ui::Padding(36, 26) |
         ui::Background(PaintBubble, kWhite, Drawing::Reads::OnlyWhatItIsGiven);
}

// As wide as its title needs, up to `maxWidth`.
ui::View Ribbon(Caption title, Color color = kRed, float maxWidth = 1180);
// A framed picture that covers the size: the illustration at the head of a popup.
ui::View Banner(Sprite picture, float width, float height);

ui::View Note(Caption text, const TextStyle& style = kBody);
ui::View Heading(Caption text, const TextStyle& style = kHeading);
// A line to type into; FIELD finds its TextInput.
ui::View InputField(Caption placeholder, bool isSecret = false);

}  // namespace zorvane::theme
