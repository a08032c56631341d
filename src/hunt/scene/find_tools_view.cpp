/*
 * Builds the row of tool buttons and the four effects, and links them to FindTools. Each button
 * adds a cell to uiFOItemDatas, through which FindTools keeps the counts up to date. Each effect
 * is a one-shot clip that FindTools starts by showing its node. In a clip, tracks before the first
 * On move the whole effect and those after it the child of that name, so the names in clip and
 * view must match. The clips of UFO and magnet are timed to the waits in RunUfo and RunMagnet.
 */
#include "engine/draw/painter.h"
#include "foundation/sprite_manager.h"
#include "foundation/theme/theme.h"
#include "hunt/list/world_marker.h"
#include "hunt/scene/find_tools.h"

namespace zorvane {
namespace {

constexpr float kButtonSize = 186;

Sprite PictureOf(FindTool tool) { return ItemSprite(EItemClass::FOItem, ToInt(tool)); }

ui::View ToolButton(FindTools& tools, FindTool tool, std::string name) {
  UIFOItemData cell{.id = tool};
  const ui::Modifier corner = ui::Pin(ui::kTopRight, -26, -22);
  ui::View button =
      theme::RoundButton(PictureOf(tool), ACTION(tools, OnClickUseItem, tool), theme::kCream, kButtonSize) |
      ui::With(theme::Badge("") | corner | FIELD(cell, txItemCount) | FIELD(cell, objGetCount)) |
      ui::With(theme::Badge("+", theme::kGreen) | corner | FIELD(cell, objBuy)) | ui::Name(std::move(name)) |
      ui::Name("uiFOItemDatas");
  // Copied only now, after the FIELD links above have filled the cell; pushed earlier, it would
  // hold empty Refs.
  tools.uiFOItemDatas.push_back(cell);
  return button;
}

ui::View Ring(float size, float width, Color color) {
  return ui::Plate({.color = kClear, .radius = kRound, .outline = width, .outlineColor = color}) | ui::Size(size);
}

// A bold ring around the spot, with ripples running outward.
ui::View Target(float size, Color color) {
  const Clip ripple = Clip("Ripple").Scale({{0, 1}, {0.9, 1.9, Ease::Out}}).Alpha({{0, 0.9}, {0.9, 0}}).Loop();
  // The ink ring is 16 larger and 40 wide against 24, so it shows as a dark edge around the
  // coloured ring on top of it.
  return ui::Stack(Ring(size, 14, kWhite) | ui::Plays(ripple), Ring(size + 16, 40, theme::kInk), Ring(size, 24, color));
}

ui::View MarkerEffect() {
  // The pin drops from 700 above and has bounced to rest at 0.6 seconds, then bobs by 30. The
  // whole effect fades between 2.6 and 3 seconds.
  const Clip clip = Clip("BoardMarker")
                        .Alpha({{2.6, 1}, {3, 0}})
                        .On("target")
                        .Scale({{0, 3}, {0.35, 1, Ease::Out}})
                        .Alpha({{0, 0}, {0.2, 1}})
                        .On("pin")
                        .Y({{0, 700}, {0.6, 0, Ease::OutBounce}, {1.2, 30}, {1.8, 0}, {2.4, 30}, {3, 0}});
  return OneShotView(ui::Stack(Target(290, theme::kAlert) | ui::Name("target"),
                               ui::Icon(PictureOf(FindTool::Marker), 220) | ui::At(0, 250) | ui::Name("pin")),
                     clip) |
         ui::Has<WorldMarker>;
}

ui::View MagnifierEffect() {
  const Clip clip = Clip("Magnifier")
                        .Scale({{0, 2.6}, {0.5, 1, Ease::OutBack}})
                        .Rotation({{0, -40}, {0.6, 6}, {1.5, -6}, {2.4, 6}, {3, 0}})
                        .Alpha({{0, 0}, {0.2, 1}, {2.6, 1}, {3, 0}});
  // The handle's middle lies 206 * 1.414 = 291 from the centre along the diagonal. Half its length
  // is 130, so its near end is at 161, just inside the glass's radius of 170, and no gap shows.
  ui::View handle = ui::Plate({.color = theme::kOrange, .radius = kRound, .outline = 9, .outlineColor = theme::kInk}) |
                    ui::Size(76, 260) | ui::At(206, -206) | ui::Rotate(45);
  ui::View glass = ui::Plate({kWhite.WithAlpha(0.18f), kRound}) | ui::Size(340);
  return OneShotView(ui::Stack(handle, glass, Target(360, theme::kBlue), theme::Sparkles({520, 520})), clip) |
         ui::Has<WorldMarker>;
}

void PaintBeam(Painter& painter, const Rect& rect, Color color) {
  // A trapezoid, narrow at the saucer and as wide as the rect below: for a width of 640 it opens
  // from 0.28 * 640 = 179 to 640. The ellipse at its foot is the pool of light, 640 by 160.
  const Vec2 corners[] = {rect.At({0.36, 1}), rect.At({0, 0}), rect.At({1, 0}), rect.At({0.64, 1})};
  painter.FillPolygon(corners, Paint(color, color.WithAlpha(0.08f)));
  painter.FillEllipse(Rect::Around(rect.At({0.5, 0}), {rect.Width(), rect.Width() / 4}), color.WithAlpha(0.3f));
}

// It hovers over the middle of the screen, where the objects appear.
ui::View UfoEffect() {
  // The beam opens between 1.1 and 1.45 seconds, just before RunUfo sends the objects down at 1.5.
  // Change one and the other has to follow, or objects appear without a beam.
  const Clip clip = Clip("Ufo")
                        .X({{0, -1300}, {0.6, 260, Ease::Out}, {1.1, 0}, {3.9, 0}, {4.4, 1400, Ease::InBack}})
                        .Y({{0, 900}, {0.6, 160}, {1.1, 0}, {3.9, 0}, {4.4, 800, Ease::In}})
                        .On("saucer")
                        .Rotation({{0, -18}, {0.7, 14}, {1.2, 0}, {2, -4}, {2.8, 4}, {3.9, 0}, {4.2, -20}})
                        .On("beam")
                        .ScaleX({{1.1, 0}, {1.45, 1, Ease::OutBack}, {3.6, 1}, {3.9, 0}});
  ui::View beam = ui::Custom(PaintBeam, Rgb(0xFFF3A0, 0.7f)) | ui::Size(640, 820) | ui::At(0, -250) | ui::Name("beam") |
                  ui::With(theme::Sparkles({420, 700}, kWhite));
  return OneShotView(ui::Stack(beam, ui::Picture("Hunt/Saucer", 620) | ui::At(0, 270) | ui::Name("saucer")), clip);
}

ui::View MagnetEffect() {
  // Full size is reached at 0.3 seconds, just before RunMagnet begins to pull at 0.35.
  const Clip clip = Clip("Magnet")
                        .Scale({{0, 0}, {0.3, 1, Ease::OutBack}, {2, 1}, {2.3, 0, Ease::InBack}})
                        .On("magnet")
                        .Rotation({{0.3, 0}, {0.42, 7}, {0.56, -7}, {0.7, 7}, {0.84, -7}, {1, 5}, {1.2, 0}});
  // Each ring shrinks from 1200 to 240 in 0.6 seconds, which reads as a pull inward. The offsets
  // 0, 1/3 and 2/3 keep the three rings from moving as one.
  const auto wave = [](int i) {
    const Clip pull =
        Clip("Pull").Scale({{0, 1}, {0.6, 0.2, Ease::In}}).Alpha({{0, 0}, {0.3, 0.9}, {0.6, 0}}).Loop(i / 3.f);
    return Ring(1200, 26, kWhite) | ui::At(0, -140) | ui::Plays(pull);
  };
  return OneShotView(
      ui::Stack(ui::Repeat(3, wave), ui::Icon(PictureOf(FindTool::Magnet), 460) | ui::At(0, 120) | ui::Name("magnet")),
      clip);
}

}  // namespace

ui::View ToolButtonsView(FindTools& tools) {
  // The magnifier's button is also kept by itself, because FindPictureManager hides it until that
  // tool is unlocked.
  return ui::Row(ToolButton(tools, FindTool::Marker, "bt_ItemMarker"), ToolButton(tools, FindTool::Ufo, "bt_ItemUFO"),
                 ToolButton(tools, FindTool::Magnet, "bt_ItemMagnet"),
                 ToolButton(tools, FindTool::Magnifier, "Magnifier") | FIELD(tools, bt_ItemMagnifier)) |
         ui::Gap(26);
}

ui::View ToolEffectsView(FindTools& tools) {
  return ui::Stack(MarkerEffect() | FIELD(tools, objFx_BoardMarker) | ui::Name("rectBoardMarker"),
                   UfoEffect() | FIELD(tools, objFx_UFO), MagnetEffect() | FIELD(tools, objFx_Magnet),
                   MagnifierEffect() | FIELD(tools, objFx_Magnifier) | ui::Name("rectMagnifier")) |
         ui::Fill;
}

}  // namespace zorvane
