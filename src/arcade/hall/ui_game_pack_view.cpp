/*
 * Builds the look of a game card and binds its widgets to the fields that UIGamePack fills. The
 * picture goes on the left; the name, the trophy row and one of two big buttons go on the right.
 * Parts that depend on the player's progress are all created at once, some of them hidden, and the
 * card's own code switches between them later. Sizes are shared through the constants at the top
 * so the two buttons can take each other's place.
 */
#include "arcade/hall/ui_game_pack.h"
#include "engine/anim/particle_emitter.h"
#include "foundation/theme/theme.h"
#include "strings/arcade.h"
#include "strings/common.h"

namespace zorvane {
namespace {

// The parts fit inside this size. Across, the picture, the gap and the controls take 720 + 36 +
// 660 = 1416 of 1540. Down, the name, the trophy row and one button with two gaps of 20 take 100 +
// 140 + 190 + 40 = 470, just under the picture's 480.
constexpr Vec2 kCardSize{1540, 610};
constexpr Vec2 kPictureSize{720, 480};
constexpr float kButtonWidth = 660;
constexpr float kButtonHeight = 190;
constexpr Color kVolt = Rgb(0x36C5F0);

ui::View Screen(UIGamePack& card) {
  ui::View lock =
      ui::Stack(ui::Icon("Icon/locked", 100)) | ui::Size(140) | ui::Background({theme::kInk.WithAlpha(0.8f), kRound});
  // Later entries lie over earlier ones: the clear plate draws only an outline over the picture's
  // edge, and the lock and sparkles go above it. The sparkles start hidden and come on once the
  // game is unlocked.
  return ui::Stack(ui::Picture(GamePackPicture(card.eGamePackType), kPictureSize.x, kPictureSize.y) |
                       FIELD(card, imgGamePack),
                   ui::Plate({.color = kClear, .radius = 38, .outline = 8, .outlineColor = theme::kInk}) | ui::Fill,
                   std::move(lock) | ui::Anchor(ui::kBottomRight) | ui::Margin(24) | FIELD(card, objLock),
                   theme::Sparkles(kPictureSize * 0.85f, kWhite) | ui::Hidden | FIELD(card, fxActive)) |
         ui::Size(kPictureSize.x, kPictureSize.y);
}

ui::View Achievements(UIGamePack& card) {
  ui::View words = ui::Column(ui::Label("", theme::kSmall) | FIELD(card, txTrophy),
                              ui::Label("", theme::kLabel) | FIELD(card, txRank));
  // The empty base and the trophy have the same size, and the trophy starts hidden.
  // ShowAchievements turns on exactly one of them, so the words beside them keep their place.
  ui::View trophy = ui::Row(ui::Icon("Arcade/TrophyBase", 140) | FIELD(card, imgTrophyBase),
                            ui::Icon({}, 140) | FIELD(card, imgTrophy) | ui::Hidden, std::move(words) | ui::Grow,
                            theme::Symbol(theme::Sign::Right, 44, theme::kFrame)) |
                    ui::Padding(20, 0, 26, 16) | ui::Grow | ui::Height(140) | ui::Background(theme::PaintCard, kWhite) |
                    theme::Clickable(ACTION(card, OnClickTrophy));
  // The trophy part grows into what the guide button leaves: 660 - 20 - 150 = 490.
  return ui::Row(trophy, theme::ButtonWith(ui::Label("?", theme::kOutlined.Sized(84)), ACTION(card, OnClickGuild),
                                           {theme::kBlue, 150, 140})) |
         ui::Gap(20) | ui::Width(kButtonWidth);
}

ui::View PowerButton(UIGamePack& card) {
  // The sparks spread over a strip 100 narrower than the button, 50 in from either side if
  // centred. They start hidden and show while a charge is running.
  ui::View sparks = ui::Particles({.sprite = "Ui/Twinkle",
                                   .colors = {kVolt, kWhite, theme::kGold},
                                   .bursts = {{0, 3}},
                                   .size = 110,
                                   .life = 0.6f,
                                   .speed = 800,
                                   .area = {kButtonWidth - 100, 60},
                                   .repeatEvery = 0.06f});
  // The bar is bound twice because it carries both the gauge and the count's text, and the card
  // updates the two separately.
  ui::View gauge =
      ui::Column(ui::Label(Localize(Str::HallHoldToCharge), theme::kOutlined.Sized(46)),
                 theme::Bar(kVolt, 70, "") | ui::FillX | FIELD(card, imgGauge) | FIELD(card, txGaugeCount));
  ui::View face =
      ui::Row(ui::Icon("Item/Volt", 116) | ui::Plays(theme::Wiggle()), std::move(gauge) | ui::Gap(4) | ui::Grow) |
      ui::Gap(8) | ui::FillX;
  // The button's own click command is empty. Charging needs to know when the finger goes down and
  // when it lifts, so press and release are bound to separate handlers.
  return theme::ButtonWith(std::move(face), {}, {theme::kPurple, kButtonWidth, kButtonHeight}) |
         ui::OnPress(ACTION(card, OnClickPowerDown)) | ui::OnRelease(ACTION(card, OnClickPowerUp)) |
         ui::With(std::move(sparks) | ui::Hidden | FIELD(card, fxPowerOn)) | FIELD(card, objGaugeGroup);
}

ui::View StartButton(UIGamePack& card) {
  constexpr TextStyle kCaption = theme::kOutlined.Sized(80);
  ui::View face = ui::Row(ui::Label(Localize(Str::Play), kCaption), ui::Icon("Item/Coin", 104),
                          ui::Label("", kCaption) | FIELD(card, txNeedCoin));
  // It has the size of the charging button and starts hidden. ShowUnlocked turns one on as it
  // turns the other off, so the layout does not shift.
  return theme::ButtonWith(std::move(face) | ui::Gap(18), ACTION(card, OnClickGame),
                           {theme::kGreen, kButtonWidth, kButtonHeight}) |
         ui::Hidden | FIELD(card, btStartGame);
}

}  // namespace

ui::View GamePackCardView(UIGamePack& card, EGamePackType pack, bool isTop) {
  // The pack must be stored before the parts are built, because Screen reads it from the card to
  // choose the picture.
  card.eGamePackType = pack;
  const ArcadeColumn& column = ColumnOf(pack);
  ui::View controls =
      ui::Column(ui::Label("", theme::kLabel.Sized(80)) | ui::Size(kButtonWidth, 100) | FIELD(card, txGameName),
                 Achievements(card), PowerButton(card), StartButton(card));
  // Cards other than the top one pass an empty view to the row, which keeps a single layout for
  // both cases.
  ui::View lastPlayed =
      isTop ? theme::Badge(Str::HallLastPlayed, theme::kAlert, 104) | ui::Pin(ui::kTopLeft, 250, -24) | ui::Rotate(4)
            : ui::View();
  // The injector is added to the card's root node first and bound to the field after, so the
  // binding has something to find.
  return ui::Row(Screen(card), std::move(controls) | ui::Gap(20), lastPlayed) | ui::Gap(36) |
         ui::Size(kCardSize.x, kCardSize.y) | ui::Padding(0, 12, 0, 24) |
         ui::Background(theme::PaintPanel, column.color) | ui::Name(std::string(NameOf(column.scene))) |
         ui::Has<VoltInjector> | FIELD(card, injector);
}

}  // namespace zorvane
