/*
 * Paints the surfaces of popups and assembles whole popups from them. SheetOf puts children on a
 * Panel, adds the ribbon, cross, mascot and confetti that the options ask for, and hands the stack
 * to Overlay, which lays it on the shade. The painters work from back to front, each layer
 * covering part of the one before, and y grows upward.
 */
#include "foundation/theme/panels.h"

#include "engine/draw/painter.h"
#include "engine/ui/text_input.h"
#include "foundation/theme/buttons.h"
#include "foundation/theme/motions.h"
#include "foundation/widgets/safe_area.h"

namespace zorvane::theme {
namespace {

constexpr float kPanelOutline = 8;
constexpr float kRibbonHeight = 190;
constexpr float kRibbonTail = 100;  // how far each end sticks out
constexpr float kMascotSize = 420;

Rect Inset(const Rect& rect, float side, float top, float bottom) {
  return Insets{side, top, side, bottom}.Shrink(rect);
}

// Points along a line that bows upward.
void AppendBow(std::vector<Vec2>& points, Vec2 from, Vec2 to, float rise) {
  // The steps include both ends, which gives 17 points. The term 4 * t * (1 - t) is 0 at the ends
  // and 1 halfway, so the line rises by exactly `rise` in its middle.
  constexpr int kSteps = 16;
  for (int i = 0; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    points.push_back(Lerp(from, to, t) + Vec2{0, 4 * rise * t * (1 - t)});
  }
}

void PaintRibbon(Painter& painter, const Rect& rect, Color cloth) {
  constexpr float kRise = 20;
  const auto outlined = [&](const std::vector<Vec2>& points, Color fill) {
    painter.FillPolygon(points, fill);
    painter.StrokePath(points, kInk, kPanelOutline, true);
  };
  // Leaves the sides to the tails and kRise at the top, where the bowed edge would otherwise leave
  // the rectangle.
  const Rect band = Inset(rect, kRibbonTail, kRise, 12);
  // `inward` mirrors the tail: it is 1 at the left end and -1 at the right, so one set of points
  // serves both.
  for (const auto& [tip, inward] : {std::pair{rect.min.x, 1.f}, std::pair{rect.max.x, -1.f}}) {
    const Rect tail = band.Moved({0, -30});
    // The root lies 40 beyond the edge of the band, which is painted later and hides the joint.
    const float root = tip + inward * (kRibbonTail + 40);
    outlined({{root, tail.max.y},
              {tip, tail.max.y},
              {tip + inward * 44, tail.Centre().y},
              {tip, tail.min.y},
              {root, tail.min.y}},
             Darker(cloth));
  }
  // The top edge runs left to right and the bottom edge back again, so the points form one loop.
  // Both bow by the same rise, which keeps the band equally high all along.
  std::vector<Vec2> points;
  AppendBow(points, band.At({0, 1}), band.max, kRise);
  AppendBow(points, band.At({1, 0}), band.min, kRise);
  outlined(points, cloth);

  // A pale line that follows the top edge, 18 below it and 30 in from each side. It is left open,
  // unlike the outlines.
  points.clear();
  AppendBow(points, band.At({0, 1}) + Vec2{30, -18}, band.max - Vec2{30, 18}, kRise);
  painter.StrokePath(points, kWhite.WithAlpha(0.3f), 12);
}

// It deepens toward the top, where a popup's own counters lie over those of the scene.
void PaintShade(Painter& painter, const Rect& rect, Color) {
  constexpr float kCountersHeight = 230;
  constexpr float kBlendHeight = 420;
  constexpr Color kDeep = kShade.WithAlpha(0.96f);
  // Three pieces that meet without overlapping, since translucent layers would add up to a darker
  // stripe. At a height of 2400 they are 230, 420 and 1750 high.
  const Rect counters = Inset(rect, 0, 0, rect.Height() - kCountersHeight);
  const Rect blend = Inset(rect, 0, kCountersHeight, rect.Height() - kCountersHeight - kBlendHeight);
  painter.FillRect(counters, kDeep);
  painter.FillRect(blend, {kDeep, kShade});
  painter.FillRect({rect.min, blend.At({1, 0})}, kShade);
}

}  // namespace

void PaintPanel(Painter& painter, const Rect& rect, Color frame) {
  const Rect body = rect.Grown(-kPanelOutline);
  painter.FillRect(rect.Moved({0, -28}), kShadow, 88);
  painter.FillRect(rect, kInk, 88);
  painter.FillRect(body, frame * Rgb(0xD9B9A9), 80);
  // The frame stops 20 above the bottom of the darker layer, whose strip below it reads as
  // thickness.
  painter.FillRect(Inset(body, 0, 0, 20), frame, 80);
  // Sand along the top of the inner area. The cream starts 12 lower and leaves that much of it as
  // an inner shadow; 130 is enough height, as the cream covers the rest.
  painter.FillRect({Inset(body, 28, 28, 48).At({0, 1}) - Vec2{0, 130}, body.max - Vec2{28, 28}}, Rgb(0xE9CFA0), 56);
  painter.FillRect(Inset(body, 28, 40, 48), kCream, 56);
}

void PaintCard(Painter& painter, const Rect& rect, Color fill) {
  // The fill is multiplied by kWell for the lower edge, so a card of any colour gets a matching
  // one.
  painter.FillRect(rect, fill * kWell, 44);
  painter.FillRect(Inset(rect, 0, 0, 10), fill, 44);
}

void PaintBubble(Painter& painter, const Rect& rect, Color fill) {
  const Vec2 root = rect.At({0.5, 0});
  // Paints the whole bubble, box and tail, grown by `grow`. The tail grows faster than the box
  // because its sides slant. Its tip ends at 34 + 1.6 * 7 = 45.2 below the box, the figure in
  // kBubbleOverhang, so change both together.
  const auto layer = [&](Vec2 offset, float grow, Color color) {
    const Vec2 tail[] = {root + offset + Vec2{-32 - grow * 1.3f, 8}, root + offset + Vec2{0, -34 - grow * 1.6f},
                         root + offset + Vec2{32 + grow * 1.3f, 8}};
    painter.FillRect(rect.Moved(offset).Grown(grow), color, 44 + grow);
    painter.FillPolygon(tail, color);
  };
  painter.FillRect(rect.Moved({0, -12}).Grown(kOutline), kShadow, 44 + kOutline);
  layer({}, kOutline, kInk);
  layer({}, 0, fill);
}

ui::View SheetOf(const SheetOptions& options, ui::Views children) {
  // A title of "" counts too, and so does a field alone: the ribbon must exist before code can
  // fill it in.
  const bool titled = options.title.given || options.titleField;
  ui::View panel = Panel(children) | ui::Size(options.width, options.height) |
                   ui::Padding(76, titled ? 140 : 84, 76, 100) | ui::Name("objSheet");
  if (titled) {
    // The cross takes room from the ribbon: a sheet of 1420 leaves it 1180 with a cross and 1300
    // without.
    ui::View ribbon = Ribbon(options.title, options.ribbon, options.width - (options.close ? 240 : 120));
    if (options.titleField) ribbon = std::move(ribbon) | *options.titleField;
    panel->Add(std::move(ribbon) | ui::Pin(ui::kTop, 0, 6));
  }
  if (options.close) panel->Add(CloseButton(options.close) | ui::Pin(ui::kTopRight, -44, -44));

  // It peeks over the ribbon or, where there is none, over the edge.
  const float mascotRise = kMascotSize * (titled ? 0.48f : 0.26f);
  // The ribbon asks for a higher mascot: 201.6 with one, 109.2 without.
  ui::View mascot = options.mascot
                        ? ui::Icon(options.mascot, kMascotSize) | ui::Pin(ui::kTop, 0, mascotRise) | ui::Plays(Bob(8))
                        : ui::View();
  ui::View confetti = options.confetti ? Confetti() | ui::Anchor(ui::kTop) : ui::View();
  // The panel comes last and so hides the lower part of the mascot. The scaling is on this stack
  // and not on the overlay, whose shade only fades in.
  return Overlay(ui::Stack(confetti, mascot, panel) | ui::At(0, options.mascot ? -130 : -20) |
                 ui::Plays(PopupScaleAnim()));
}

ui::View OverlayOf(ui::Views children) {
  return ui::Stack(ui::Custom(PaintShade) | ui::Float | ui::Fill | ui::Bleeds | ui::Plays(FadeIn(0.12f)), children) |
         ui::Fill | ui::Blocks | ui::Bleeds | ui::Has<SafeArea>;
}

ui::View Ribbon(Caption title, Color color, float maxWidth) {
  // The padding keeps the title clear of the tails. The least width is 900, or `maxWidth` where
  // that is smaller; the outer stack always takes `maxWidth`, with the band inside it.
  ui::View band = ui::Stack(ui::Label(title.text, kTitle)) | ui::Padding(kRibbonTail + 50, 0, kRibbonTail + 50, 14) |
                  ui::MinSize(std::min(maxWidth, 900.f), 0) | ui::Height(kRibbonHeight) |
                  ui::Background(PaintRibbon, color);
  return ui::Stack(band) | ui::Width(maxWidth);
}

ui::View Banner(Sprite picture, float width, float height) {
  // The picture is set in by 11.2, less than the 14 of the frame, so its edge runs 2.8 under the
  // ink.
  constexpr float kEdge = 14;
  // The frame is thick enough to hide the picture's square corners.
  return ui::Stack(ui::Backdrop(picture) | ui::Margin(kEdge * 0.8f),
                   ui::Plate({.color = kClear, .radius = 36, .outline = kEdge, .outlineColor = kInk}) | ui::Float |
                       ui::Fill) |
         ui::Size(width, height);
}

ui::View Note(Caption text, const TextStyle& style) { return ui::Label(text.text, style); }
ui::View Heading(Caption text, const TextStyle& style) { return ui::Label(text.text, style); }

ui::View InputField(Caption placeholder, bool isSecret) {
  return ui::Make<TextInput>([&](TextInput& input) {
    input.placeholder = placeholder.text;
    input.isSecret = isSecret;
    return ui::Stack(ui::Label("", kLabel.Sized(60).Left()) | ui::Fill) | ui::Padding(40, 0) | ui::Height(140) |
           ui::FillX | ui::Background({.color = kWhite, .radius = 44, .outline = kOutline, .outlineColor = kWell});
  });
}

}  // namespace zorvane::theme
