/*
 * Builds the hat game's screen: a tall street and sky with the tower in front, the pointers beside
 * the top hat, and a button for each kind. The street, the sky and the tower hang on bgGroup,
 * which the game moves down as hats come off. The pointers stay outside it, so the game has to
 * work out their height itself. Level, kind and index differ by one in places: level 0 is Grumbo's
 * own hat, imgHats[0] is level 1, and button 0 stands for kind 1.
 */
#include "foundation/widgets/guide_book.h"
#include "sidegames/frame/side_game_view.h"
#include "sidegames/games/hat_game.h"
#include "strings/side_games.h"

namespace zorvane {
namespace {

using Hats = PopupBoxLuloShopHat;

constexpr const char* kTown = "SideGames/HatStage";
constexpr int kTowerHats = 16;
constexpr Vec2 kHatSize{500, 290};
// Fifteen steps between 16 hats cover the whole climb, 2700 / 15 = 180, so the view reaches the
// street just when one tower hat is left. The last two removals, of that hat and of Grumbo's own,
// need no slide.
constexpr float kHatStep = Hats::kClimb / (kTowerHats - 1);
constexpr float kOwnHatHeight = 10;
// Indexed by kind less one, like the buttons.
constexpr Color kButtonColors[kHatKinds] = {theme::kGreen, theme::kCream, theme::kOrange, theme::kPurple};

struct SkyThing {
  const char* picture;
  float size;
  Vec2 place;
};

// What the view passes on its way down.
constexpr SkyThing kSkyThings[] = {{"SideGames/Cloud", 520, {-520, 1000}}, {"Icon/dove", 190, {520, 900}},
                                   {"SideGames/Cloud", 600, {560, 1480}},  {"Icon/kite", 260, {-540, 1620}},
                                   {"Icon/balloon", 220, {540, 2050}},     {"SideGames/Cloud", 560, {-560, 2200}},
                                   {"SideGames/Cloud", 640, {580, 2600}},  {"Icon/small-airplane", 280, {-540, 2760}},
                                   {"Icon/sun", 360, {540, 3400}},         {"SideGames/Cloud", 540, {-480, 3420}}};

ui::View SkyView() {
  const auto thing = [](int i) {
    const SkyThing& shown = kSkyThings[i];
    // Heights count within bgGroup, which starts at -2700: the sun at 3400 is then 700 above the
    // middle, and moves down out of sight as the tower shrinks.
    return ui::Icon(shown.picture, shown.size) | ui::At(shown.place) | ui::Plays(theme::Drift(30, 5, 0.3f * i));
  };
  return ui::Stack(ui::Repeat(std::size(kSkyThings), thing));
}

// Level 0 is Grumbo's own hat.
ui::View TowerHat(Sprite picture, int level) {
  const Vec2 size = kHatSize / Hats::kTowerScale;
  // Size and place are divided by kTowerScale because TowerView scales the whole stack up by it
  // again. Level 16 thus ends up at 10 + 16 * 180 = 2890, or 190 above the middle at the start.
  // The sine puts the hats up to 22 to either side, so the stack looks uneven.
  const Vec2 place = Vec2{22 * std::sin(level * 0.8f), kOwnHatHeight + level * kHatStep} / Hats::kTowerScale;
  return ui::Picture(picture, size.x, size.y) | ui::At(place) |
         ui::Plays(theme::Drift(level * 0.25f, 2.6f, level * 0.04f));
}

ui::View TowerView(Hats& hats) {
  const auto hat = [&](int i) {
    return ui::Make<LuloShopHatObject>(
               [i](LuloShopHatObject& object) { return TowerHat({}, i + 1) | FIELD(object, imgHat); }) |
           ITEM(hats, imgHats, i);
  };
  return ui::Stack(TowerHat(HatPicture(kGrumbosHat), 0) | FIELD(hats, imgGrumbo_Hat), ui::Repeat(kTowerHats, hat)) |
         ui::Scale(Hats::kTowerScale);
}

ui::View StreetView(Hats& hats) {
  ui::View surprise = ui::Stack(theme::Rays(800), theme::StarBurstEffect(420),
                                ui::Icon("Icon/hatching-chick", 240) | ui::Plays(theme::PopIn()));
  // The surprise shares the "host" group with Grumbo, so the result clip makes both hop together.
  // The tower is outside that group but inside bgGroup, whose shake after a wrong button therefore
  // moves hats and street alike.
  return ui::Stack(StageBackdrop(kTown), SkyView(),
                   ui::Stack(ui::Icon("SideGames/GrumboBare", 780) | ui::At(68, -250) | FIELD(hats, imgHost),
                             std::move(surprise) | ui::At(0, 90) | ui::Hidden | FIELD(hats, objSurprise)) |
                       ui::Name("host"),
                   TowerView(hats)) |
         ui::HasClip(theme::Shake()) | FIELD(hats, bgGroup);
}

ui::View PointersView(ui::View count) {
  return ui::Stack(
      theme::Symbol(theme::Sign::Right, 120, theme::kGold) | ui::At(-350, 0) | ui::Plays(theme::Drift(14, 0.7f)),
      theme::Symbol(theme::Sign::Left, 120, theme::kGold) | ui::At(350, 0) | ui::Plays(theme::Drift(14, 0.7f, 0.5f)),
      count);
}

ui::View ButtonsView(Hats& hats) {
  const auto button = [&](int i) {
    return theme::ButtonWith(ui::Picture(HatPicture(i + 1)) | ui::Size(280, 165) | ui::Float, {},
                             {kButtonColors[i], 335, 270}) |
           ui::OnPress(ACTION(hats, OnClickButton, i + 1));
  };
  return theme::Panel(ui::Row(ui::Repeat(kHatKinds, button)) | ui::Gap(22)) | ui::Padding(62, 70, 62, 90);
}

ui::View GuidePicture() {
  // From the bottom up, starting with Grumbo's own kind. The top one is kind 2, at -20 + 3 * 105 =
  // 295, the height given to the pointers below. The hand lies on the button of that kind, at the
  // top right of the grid, so a change to this order has to move the hand too.
  constexpr int kShown[] = {1, 4, 3, 2};
  const auto hat = [&](int i) { return ui::Picture(HatPicture(kShown[i]), 290, 170) | ui::At(-260, -20 + 105 * i); };
  const auto button = [](int i) {
    return ui::Stack(ui::Picture(HatPicture(i + 1), 180, 110)) | ui::Size(220, 200) |
           ui::Background(
               {.color = kButtonColors[i], .radius = 44, .outline = theme::kOutline, .outlineColor = theme::kInk});
  };
  return ui::Stack(GuideBackdrop(kTown, -100), ui::Icon("SideGames/GrumboBare", 450) | ui::At(-221, -170),
                   ui::Repeat(std::size(kShown), hat), PointersView({}) | ui::Scale(0.62f) | ui::At(-260, 295),
                   ui::Grid(2, ui::Repeat(kHatKinds, button)) | ui::Gap(24) | ui::At(310, -60),
                   TappingHand() | ui::At(470, 0));
}

}  // namespace

ui::View HatGameView(Hats& hats) {
  // The hop has settled at 0.55, and OnAnimEnd follows at 0.9, which leaves a moment to see the
  // surprise before the win that LiftOwnHat ties to this clip.
  const Clip result = Clip(Hats::kResultClip)
                          .On("host")
                          .Y({{0, 0}, {0.15, 110, Ease::Out}, {0.55, 0, Ease::OutBounce}})
                          .Event(0.9f, "OnAnimEnd");
  ui::View sky = ui::Plate({.color = Rgb(0x58B8F2), .bottom = Rgb(0xE3F6FF)}) | ui::Fill;
  ui::View count = theme::Badge("", theme::kPurple, 140) | ui::At(520, 0) | FIELD(hats, txHatsLeft);
  return SideGameView(hats,
                      {.title = Str::SideGameHat,
                       .color = theme::kBlue,
                       .introClip = "LuloShop_Hat_Play",
                       .clips = {result},
                       .backdrop = std::move(sky),
                       .stage = ui::Stack(StreetView(hats), PointersView(std::move(count)) | FIELD(hats, objPointers)),
                       .status = TimeGaugeView(1300) | FIELD(hats, gauge),
                       .controls = ButtonsView(hats),
                       .guidePicture = GuidePicture(),
                       .guideHeading = Str::HatGameHeading,
                       .guideText = Str::HatGameText});
}

}  // namespace zorvane
