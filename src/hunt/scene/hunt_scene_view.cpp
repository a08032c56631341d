/*
 * Builds the screen that the hunt scenes share and, while building it, fills the scene manager's
 * Ref fields through FIELD, so that the manager can later reach the nodes. HuntSceneView makes the
 * screen part first: its FindTools goes into the scene, Controls binds objectList, and then the
 * flyer and the camera rig, which both dereference scene.objectList, can be made. The finished
 * stack runs from back to front: camera, map parent, world bubbles, screen canvas, wipes. Presses
 * travel the other way, through ACTION into the manager's OnClick methods.
 */
#include "hunt/scene/hunt_scene_view.h"

#include "foundation/theme/theme.h"
#include "foundation/widgets/anim_end_event.h"
#include "foundation/widgets/scene_wipe.h"
#include "hunt/camera/camera_bound.h"
#include "hunt/camera/touch_camera_controller.h"
#include "hunt/list/object_list.h"
#include "hunt/list/object_list_view.h"
#include "hunt/quests/map_bubble.h"
#include "hunt/scene/energy_display.h"
#include "hunt/scene/find_tools.h"
#include "hunt/scene/hunt_scene_manager.h"
#include "lobby/badges/notify_object.h"
#include "startup/banner_ads_area.h"

namespace zorvane {
namespace {

// Shared by the left column, the right column and the test buttons, so that they start at one
// height under the top bar.
constexpr float kColumnsTop = 270;

// The spacer takes the free width, which keeps home and energy at the left and shop and settings
// at the right.
ui::View TopBar(HuntSceneManager& scene) {
  ui::View shop = theme::RoundButton("Ui/Symbol/Shop", ACTION(scene, OnClickShop, EShopTab::FindItem), theme::kOrange) |
                  ui::With(BadgeDot(ENotifyType::Shop)) | ui::Has<OverTheMap>;
  // Each control is marked on its own: the map shows between them, and a bubble may stand there.
  return ui::Row(theme::RoundButton("Ui/Symbol/Home", ACTION(scene, OnClickLobby)) | ui::Has<OverTheMap>,
                 EnergyDisplayView() | FIELD(scene, objEnergyGroup) | ui::Margin(60, 0, 0, 14) | ui::Has<OverTheMap>,
                 ui::Spacer(), shop,
                 theme::RoundButton("Ui/Symbol/Settings", ACTION(scene, OnClickSetting)) | ui::Has<OverTheMap>) |
         ui::Gap(theme::kGap) | ui::FillX | ui::Anchor(ui::kTop) | ui::Margin(theme::kMargin);
}

ui::View ChapterLabel(HuntSceneManager& scene) {
  return ui::Stack(ui::Label("", theme::kLabel.Sized(50)) | FIELD(scene, txChapter)) | ui::Padding(44, 0) |
         ui::Height(100) |
         ui::Background(
             {.color = theme::kCream, .radius = kRound, .outline = theme::kOutline, .outlineColor = theme::kInk}) |
         FIELD(scene, objChapterFrame);
}

// Starts hidden, with no icon and no count; the scene fills these in and shows the offer through
// the bound fields.
ui::View AdOffer(HuntSceneManager& scene) {
  ui::View gift =
      ui::Stack(ui::Icon({}, 120) | FIELD(scene, imgAdsRewardIcon) | ui::Plays(theme::Wiggle()),
                ui::Label("", theme::kOutlined.Sized(54)) | ui::At(34, -44) | FIELD(scene, txAdsRewardCount));
  // AdsRewardGroup is bound after the ad mark and the sparkles have been added, so hiding it hides
  // them too. The sparkles measure 280 against the button's 210 and so reach past its edge.
  return theme::ButtonWith(std::move(gift), ACTION(scene, OnClickAdsReward), {theme::kGreen, 210, 210}) |
         ui::With(ui::Icon(theme::kAdIcon, 96) | ui::Pin(ui::kTopLeft, 10, -10)) |
         ui::With(theme::Sparkles({280, 280})) | ui::Plays(theme::SlideIn(400, 0)) | FIELD(scene, AdsRewardGroup) |
         ui::Hidden;
}

ui::View TestButtons(HuntSceneManager& scene) {
  return ui::Row(theme::RoundButton("Icon/eyes", ACTION(scene, OnClickTestFind), theme::kPink, 130) |
                     FIELD(scene, objTestBtn),
                 theme::RoundButton("Icon/framed-picture", ACTION(scene, OnClickTestBackGround), theme::kPink, 130) |
                     FIELD(scene, objTestBtn2)) |
         ui::Gap(20) | ui::Anchor(ui::kTop) | ui::Margin(0, kColumnsTop, 0, 0);
}

// Moves parts.objectList out of `parts`, so it can run only once on the same parts.
ui::View Controls(HuntSceneManager& scene, FindTools& tools, HuntSceneParts& parts) {
  ui::View left = ui::Column(ChapterLabel(scene), ui::Stack(parts.leftColumn) | ui::Name("rectLeftGroup")) |
                  ui::Align(ui::kTopLeft) | ui::Gap(40) | ui::Anchor(ui::kTopLeft) |
                  ui::Margin(theme::kMargin, kColumnsTop) | ui::Has<OverTheMap> | FIELD(scene, objHiddenUI);
  // The caller's part comes first, and the two offers, both hidden at first, follow below it. The
  // last stack is empty: it is the place for the shop's package.
  ui::View right =
      ui::Column(parts.rightColumn, AdOffer(scene),
                 ui::Stack() | ui::Plays(theme::SlideIn(500, 0)) | FIELD(scene, objJackpotGroup) | ui::Hidden) |
      ui::Align(ui::kTopRight) | ui::Gap(60) | ui::Anchor(ui::kTopRight) | ui::Margin(theme::kMargin, kColumnsTop) |
      ui::Has<OverTheMap>;
  // Clears the object list at the bottom by its height and a gap of 36.
  ui::View toolButtons = ToolButtonsView(tools) | ui::Anchor(ui::kBottomRight) |
                         ui::Margin(theme::kMargin, kObjectListHeight + 36) | ui::Has<OverTheMap>;
  return ui::Stack(TopBar(scene), left, right, TestButtons(scene), toolButtons,
                   std::move(parts.objectList) | OverTheMapToTheBottom | FIELD(scene, objectList), parts.overlay) |
         ui::Fill | ui::Has<BannerAdsArea>;
}

ui::View CameraRig(Node& bottomInterface) {
  return ui::Make<TouchCameraController>([&](TouchCameraController& rig) {
    // Must be built before the next line, which dereferences the field that FIELD fills here.
    ui::View bound = ui::Stack() | ui::Has<FindPictureCameraBoundReflash> | FIELD(rig, findPictureCameraBoundReflash);
    rig.findPictureCameraBoundReflash->uiImage = bottomInterface;
    return bound;
  });
}

}  // namespace

ui::View HuntSceneView(HuntSceneManager& scene, HuntSceneParts parts) {
  // Darkens the map a little behind the top bar.
  ui::View shade = ui::Plate({.color = theme::kInk.WithAlpha(0.3f), .bottom = theme::kInk.WithAlpha(0)}) | ui::FillX |
                   ui::Height(330) | ui::Anchor(ui::kTop);
  ui::View screen = ui::Make<FindTools>([&](FindTools& tools) {
    scene.tools = tools;
    ui::View controls = Controls(scene, tools, parts);
    // Marks in FindFailGroup and the tools' effects lie under the controls, while the flyer passes
    // over them.
    return ui::Stack(shade, ui::Stack() | ui::Fill | FIELD(scene, FindFailGroup), ToolEffectsView(tools), controls,
                     FindFlyerView() | FIELD(*scene.objectList, flyer));
  });
  // The bubbles stay outside the screen canvas because they stand on the map. The wipes come last
  // so that they cover everything else.
  return ui::Stack(CameraRig(scene.objectList->GetNode()), ui::Stack() | FIELD(scene, FindFieldView), parts.world,
                   ui::ScreenCanvas(std::move(screen)), WipeOpenView(),
                   WipeCloseView() | FIELD(scene, popupSceneConversion));
}

}  // namespace zorvane
