/*
 * Lays out and runs two popups of the arcade hall. The unlock popup gets its picture, name and
 * closing callback through its parameter, and Start copies the first two into the widgets that the
 * view bound. The guide needs no parameter: its pages are still pictures built from the same theme
 * parts as the real cards, and closing it records that the player has seen it. RegisterHallPopups
 * has to run before either can be shown by its type.
 */
#include "arcade/hall/hall_popups.h"

#include "arcade/frame/trophies.h"
#include "arcade/hall/ui_game_pack.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/theme/theme.h"
#include "foundation/widgets/guide_book.h"
#include "startup/backend_manager.h"
#include "strings/arcade.h"
#include "strings/common.h"

namespace zorvane {
namespace {

constexpr Color kGuideGround = Rgb(0x8F6FE0);

ui::View GamePackOpenView(PopupBoxGamePackOpen& popup) {
  ui::View picture = ui::Stack(ui::Picture({}, 1230, 820) | FIELD(popup, imgMap), theme::Sparkles({1150, 720}),
                               theme::Starburst(Str::New, theme::kRed, 260) | ui::Pin(ui::kTopLeft, 70, -70) |
                                   ui::Rotate(12) | ui::Plays(theme::Pulse()));
  // The name label starts empty and is filled in Start, as are the ribbon's title and the picture.
  ui::View news =
      ui::Row(ui::Icon("Item/Volt", 130), ui::Label("", theme::kLabel.Sized(84)) | FIELD(popup, txGameName));
  return theme::Sheet({.ribbon = theme::kPurple,
                       .mascot = "Mascot/Tazzel_Happy",
                       .confetti = true,
                       .titleField = FIELD(popup, txGameNameTop)},
                      picture, std::move(news) | ui::Gap(16), theme::Note(Str::HallReadyToPlay, theme::kBody.Sized(60)),
                      theme::Button(Str::Ok, ACTION(popup, OnClickClose)));
}

ui::View ChargePicture() {
  ui::View gauge = theme::Bar(Rgb(0x36C5F0), 120, "280/400") | ui::Width(760);
  // The gauge here is a drawing with no counter behind it, so the fill is set by hand to agree
  // with the fixed text: 280 / 400 = 0.7. Change one and the other must follow.
  gauge->Get<Gauge>()->fillAmount = 0.7f;
  return ui::Stack(ui::Picture(GamePackPicture(EGamePackType::WembelRun), 780, 520) | ui::At(0, 160),
                   ui::Row(ui::Icon("Item/Volt", 190) | ui::Plays(theme::Wiggle(1)), gauge) | ui::At(0, -240),
                   TappingHand() | ui::At(300, -250));
}

ui::View PlayPicture() {
  // The phase shifts each prize along the same bobbing motion. With 0, 0.3 and 0.6 the three rise
  // one after another instead of together.
  const auto prize = [](ui::View picture, float phase) {
    return std::move(picture) | ui::Plays(theme::Bob(12, 1.6f, phase));
  };
  return ui::Stack(
      ui::Row(ui::Icon("Item/Coin", 220), theme::Symbol(theme::Sign::Right, 110, theme::kGreen),
              ui::Picture(GamePackPicture(EGamePackType::TreeFrogRSP), 660, 440)) |
          ui::Gap(30) | ui::At(0, 200),
      theme::Rays(800, kWhite.WithAlpha(0.7f)) | ui::At(0, -240),
      ui::Row(prize(ui::Icon("Item/Coupon", 250), 0), prize(ui::Icon(TrophyPicture(ETrophyType::Gold), 380), 0.3f),
              prize(theme::Starburst("XP", theme::kPurple, 230), 0.6f)) |
          ui::Gap(60) | ui::At(0, -220));
}

ui::View GuideGamePackView(PopupBoxGuideGamePack& guide) {
  // The sheet's close button and the guide's own controls share this one command, so both ways out
  // lead to the same closing step.
  const ui::Command close = ACTION(guide, OnClickClose);
  return theme::Sheet(
      {.title = Str::ArcadeHall, .close = close, .ribbon = theme::kPurple, .mascot = "Mascot/Tazzel"},
      GuideView(
          close,
          GuidePage(ChargePicture(), Str::HallHoldToCharge, Str::HallGuideCharge, kGuideGround) | ui::Name("objGuide1"),
          GuidePage(PlayPicture(), Str::HallPlayForPrizes, Str::HallGuidePlay, kGuideGround) | ui::Name("objGuide2")));
}

}  // namespace

void PopupBoxGamePackOpen::Start() {
  // The same name goes to two places, the ribbon at the top and the line beside the volt icon.
  txGameNameTop->SetText(param.strGameName);
  txGameName->SetText(param.strGameName);
  imgMap->SetSprite(param.sptGamePack);
  PlaySound("SFX/Common/Common_SFX_Unlock");
}

void PopupBoxGamePackOpen::Close() {
  // The callback is optional. The hall's card uses it to swap its gauge for the start button once
  // the news has been read.
  if (param.actClose) param.actClose();
}

void PopupBoxGuideGamePack::Close() {
  // The flag is set on closing, not on opening, so a guide that is cut short before Close stays
  // unseen. It must be set before Save, or the stored user info would still hold the old value.
  User().userInfo.isGuideGamePack = true;
  BackendManager::Instance().LogAnalyticsEvent(EAnalyticsLogEvent::tutorial_complete_gamepack);
  Save(ESaveData::UserInfo);
}

void RegisterHallPopups() {
  // The last argument supplies a sample parameter with a picture and a name, and leaves actClose
  // empty, which Close allows for.
  RegisterPopup<PopupBoxGamePackOpen>(PopupBoxType::PopupBoxGamePackOpen, GamePackOpenView, [] {
    return PopupBoxGamePackOpenParam{.sptGamePack = GamePackPicture(EGamePackType::WembelRun),
                                     .strGameName = Localize(Str::GameWembelRun)};
  });
  RegisterPopup<PopupBoxGuideGamePack>(PopupBoxType::PopupBoxGuideGamePack, GuideGamePackView);
}

}  // namespace zorvane
