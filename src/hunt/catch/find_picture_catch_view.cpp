/*
 * Lays out catch mode's scene by filling in the parts that HuntSceneView puts together: the strip,
 * the two medals and, in a bonus stage, its overlay. FIELD ties widgets to members of the scene
 * and the strip, through which the controller later fills and shows them.
 */
#include "foundation/theme/theme.h"
#include "foundation/user_manager.h"
#include "hunt/catch/bonus_stage.h"
#include "hunt/catch/catch_wembel_item_scroll_view.h"
#include "hunt/catch/find_picture_catch_manager.h"
#include "hunt/list/object_list_view.h"
#include "hunt/scene/hunt_scene_view.h"

namespace zorvane {
namespace {

constexpr float kMedalSize = 210;

// The plate is 44 smaller than the medal, which leaves a rim of 22 all round. A medal starts
// hidden until OnReflashQuestUI switches it on.
ui::View Medal(ui::View picture, Color rim) {
  return ui::Stack(ui::Plate({theme::kCream, kRound}) | ui::Size(kMedalSize - 44), picture) | ui::Size(kMedalSize) |
         ui::Background({.color = rim, .radius = kRound, .outline = theme::kOutline, .outlineColor = theme::kInk}) |
         ui::Plays(theme::PopIn()) | ui::Hidden;
}

// One of the two shows: the Wembels caught in this episode, and after them the recipe item to find.
ui::View Counters(FindPictureCatchManager& scene) {
  ui::View wembel = Medal(ui::Icon("Mascot/Wembel", 160) | ui::Plays(theme::Wiggle()), theme::kPurple) |
                    ui::With(theme::Tag("") | FIELD(scene, txLeftWembelCount) | ui::Pin(ui::kBottom, 0, -6));
  ui::View recipe = Medal(ui::Icon({}, 140) | FIELD(scene, imgRecipe) | ui::Plays(theme::Pulse()), theme::kGold) |
                    ui::With(theme::Sparkles({260, 260}));
  return ui::Stack(std::move(wembel) | FIELD(scene, objLeftWembel), std::move(recipe) | FIELD(scene, objLeftRecipe)) |
         ui::Size(kMedalSize);
}

}  // namespace

ui::View FindPictureCatchView(FindPictureCatchManager& scene) {
  ui::View strip = ui::Make<CatchWembelItemScrollView>([](auto& list) { return ObjectListView(list); });
  HuntSceneParts parts{.objectList = std::move(strip) | ui::Name("catchWembelItemScrollView")};
  // Taken while parts still holds the strip, because the call at the end moves parts away.
  auto& list = *parts.objectList->Get<CatchWembelItemScrollView>();
  parts.leftColumn = Counters(scene) | FIELD(list, uiFindObjectGroupCollection);
  // In the story the field stays empty, which TakesTaps reads as no clock to wait for.
  if (User().isCatchWembelBonusStage) {
    parts.overlay = BonusStageView([&scene] { scene.OnClickLobby(); }) | FIELD(scene, bonusStage) |
                    ui::Anchor(ui::kTop) | ui::Margin(theme::kMargin);
  }
  return HuntSceneView(scene, std::move(parts));
}

}  // namespace zorvane
