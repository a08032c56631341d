/*
 * Builds what LuloShopManager switches on and off: the figure with its two bubbles on the map, and
 * the button in the corner. FIELD hands the built nodes to the manager, and ACTION leads taps back
 * to it. Nothing here decides what is visible; the views only set the hidden starting state.
 */
#include "foundation/theme/theme.h"
#include "hunt/quests/map_bubble.h"
#include "sidegames/visit/lulo_shop_manager.h"
#include "strings/common.h"

namespace zorvane {
namespace {

// In world units, where she stands among the villagers.
constexpr float kHeight = 1.5f;
// Canvas units for the height of the picture. The scale is 1.5 / 400 = 0.00375, so the 480 wide
// picture covers 1.8 world units.
constexpr float kPictureSize = 400;

ui::View FigureView() {
  ui::View shadow = ui::Plate({theme::kShadow, kRound}) | ui::Size(400, 70);
  ui::View lulo = ui::Picture("Mascot/Lulo", kPictureSize * 1.2f, kPictureSize) | ui::Origin(ui::kBottom) |
                  ui::Plays(theme::Breathe());
  // One order below the bubbles, so that they are drawn over her.
  return ui::WorldCanvas(ui::Stack(shadow, lulo), kHeight / kPictureSize) | ui::Order(kMapBubbleOrder - 1);
}

// The button and the bubble around it share one command, so a tap beside the button also plays.
ui::View ReadyBubble(LuloShopManager& shop) {
  const ui::Command click = ACTION(shop, OnClickLuloShopBubble);
  return theme::Bubble(ui::Icon("Icon/wrapped-gift", 130) | ui::Plays(theme::Wiggle(1.6f)),
                       theme::ButtonWith(theme::Heading(Str::Play, theme::kOutlined.Sized(48)), click,
                                         {.color = theme::kPink, .width = 250, .height = 100})) |
         ui::Padding(22, 14, 22, 28) | theme::Clickable(click) | ui::Plays(theme::Bob(10));
}

ui::View WaitBubble(LuloShopManager& shop) {
  return theme::Bubble(ui::Row(ui::Icon("Item/Clock", 72) | ui::Plays(theme::Sway(10)),
                               ui::Label("", theme::kLabel.Sized(50)) | FIELD(shop, txRemainingTime)) |
                       ui::Gap(14)) |
         ui::Padding(26, 16) | theme::Clickable(ACTION(shop, OnClickLuloShopBubble));
}

}  // namespace

ui::View LuloShopView(LuloShopManager& shop) {
  // Both bubbles stand on the same point, and ShowVisit keeps just one of them active.
  ui::View bubbles =
      MapBubbleFrame(ui::Views::Of(ReadyBubble(shop) | StandsOnPoint | FIELD(shop, btAccept),
                                   WaitBubble(shop) | StandsOnPoint | FIELD(shop, UIQuestRemainingTime)));
  ui::View lulo =
      ui::Stack(FigureView(), std::move(bubbles) | ui::At(0, kHeight)) | ui::Hidden | FIELD(shop, objPlaced);
  // Two hidden layers, each with its own switch: the outer one follows the visit, the inner one
  // waits for a place on the map. She appears when both are on.
  return ui::Stack(ui::Stack(lulo) | ui::Hidden | FIELD(shop, UILuloShopNPC));
}

ui::View LuloCornerButtonView(LuloShopManager& shop) {
  return theme::MenuButton("Mascot/Lulo_Happy", Str::Lulo, ACTION(shop, OnClickLuloShopLeft), theme::kPink, 184) |
         ui::With(theme::RedDot()) | ui::Plays(theme::Wiggle(3)) | FIELD(shop, objActiveGroup);
}

}  // namespace zorvane
