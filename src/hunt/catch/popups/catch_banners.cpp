// The banners that open a catch episode or a bonus stage, and the call to the chase that follows an episode's.
#include "foundation/audio/audio_manager.h"
#include "foundation/json_manager.h"
#include "foundation/popup/chained_popup.h"
#include "foundation/popup/params/catch_params.h"
#include "foundation/tables/hunt_tables.h"
#include "foundation/theme/theme.h"
#include "foundation/user_manager.h"
#include "hunt/catch/bonus_stage.h"
#include "hunt/catch/popups/catch_popups.h"
#include "hunt/quests/popups/episode_banner.h"
#include "strings/common.h"
#include "strings/hunt.h"
#include "strings/quests.h"

namespace zorvane {

class PopupBoxCatchEpisodeOpen : public ChainedPopup<PopupBoxCatchEpisodeOpenParam> {
 public:
  // The title is built empty in EpisodeView and gets its number here, from the popup's parameter.
  void Start() override { txEpisode->SetText(Localize(Str::EpisodeTitle, param.episode)); }

  Ref<Text> txEpisode;
};

class PopupBoxCatchBounsEpisodeOpen : public Popup<> {
 public:
  // The stage starts when the banner closes, not when it opens, so the player can read it first.
  void Close() override { User().OnBonusStageStart.Fire(); }
};

class PopupBoxCatchModeStart : public ChainedPopup<PopupBoxCatchModeStartParam> {
 public:
  void Start() override { AudioManager::Instance().PlaySFX("SFX/FindWembel/FW_SFX_FindBack02"); }
};

namespace {

constexpr const char* kBonusObject = "FindPicture/CatchObjects/CatchObject_Bouns";

// Both the episode and the bonus banner use this frame: a sky of 400 with the title above a street
// of 675 with the figures, 1075 in all. Both bands are clipped, since the rays, at 1900, and the
// figures can reach past their edges.
ui::View BannerView(PopupBoxBase& popup, ui::View title, ui::Views figures, ui::View foot) {
  ui::View sky = ui::Stack(theme::Rays(1900, kWhite.WithAlpha(0.22f)), theme::Sparkles({1400, 240}), title) |
                 ui::FillX | ui::Height(400) | ui::Background({.color = Rgb(0x4B3A9B), .bottom = Rgb(0x7460CF)}) |
                 ui::Clipped;
  ui::View street = ui::Stack(ui::Backdrop("Catch/Street"), figures) | ui::FillX | ui::Height(675) | ui::Clipped;
  return EpisodeBannerView(popup, {"PopupBoxCatchEpisodeOpen", "PopupBoxCatchEpisodeClose"},
                           ui::Column(sky, street) | ui::FillX, std::move(foot)) |
         ui::Name("animThis");
}

// The words pop in 0.15 seconds late, after the banner has begun to open.
ui::View Title(theme::Caption caption) {
  return ui::Label(caption.text, theme::kBigNumber.Sized(190)) | ui::Plays(theme::PopIn().Delayed(0.15f));
}

// A Wembel who keeps ducking behind his bush.
ui::View Peeker(Sprite disguise, float x, float phase) {
  // One round lasts 2.6 seconds: up by 0.35, in view until 2, down by 2.3, then a wait out of
  // sight. The bush comes after the disguise in the stack, which draws it in front and hides the
  // lowered figure. The phase keeps several from popping up together.
  const Clip peek = Clip().Y({{0, -150}, {0.35, 0, Ease::OutBack}, {2, 0}, {2.3, -150}, {2.6, -150}}).Loop(phase);
  return ui::Stack(ui::Icon(disguise, 330) | ui::At(0, 90) | ui::Plays(peek),
                   ui::Picture("Scenery/bush", 440) | ui::At(0, -120)) |
         ui::At(x, -120);
}

ui::View EpisodeView(PopupBoxCatchEpisodeOpen& popup) {
  return BannerView(popup, Title("") | FIELD(popup, txEpisode),
                    ui::Views::Of(Peeker("Catch/WembelHat", -500, 0.5f), Peeker("Catch/WembelShades", 0, 0.2f),
                                  Peeker("Catch/WembelCrown", 500, 0)),
                    theme::Heading(Str::CatchEpisodeLine));
}

ui::View BonusView(PopupBoxCatchBounsEpisodeOpen& popup) {
  const auto treat = [](int i) {
    // One place for each of the six treats that Repeat asks for; a higher count would read past
    // the end. Odd treats tilt by 14 and even ones by -14, and the phase grows by 0.37 so that
    // they bob out of step.
    constexpr Vec2 kPlaces[] = {{-640, -150}, {-470, 70}, {-330, -210}, {330, -200}, {480, 90}, {650, -130}};
    return ui::Icon(kBonusObject, 210) | ui::At(kPlaces[i]) | ui::Rotate(i % 2 ? 14 : -14) |
           ui::Plays(theme::Bob(18, 1.4f, i * 0.37f));
  };
  // kGoal is also what the strip counts towards, so the text and the total name the same number.
  return BannerView(
      popup, Title(Str::BonusStageTitle),
      ui::Views::Of(theme::Glow(900), ui::Repeat(6, treat),
                    ui::Icon("Catch/WembelCrown", 480) | ui::At(0, -60) | ui::Plays(theme::Bob(16, 0.9f))),
      theme::Note(Localize(Str::BonusStageLine, FirstRow<FO_ConstValue>().CatchWembelBonusTime, BonusStage::kGoal),
                  theme::kBody.Sized(68)));
}

ui::View StartView(PopupBoxCatchModeStart& popup) {
  // Swipe and dodge both loop every 1.4 seconds and must keep the same length to stay in step. The
  // Wembel starts to move at 0.5, when the net is fully drawn back, and is 110 aside at 0.75, just
  // after the net comes down at 0.7.
  const Clip swipe = Clip().Rotation({{0, 20}, {0.5, 30}, {0.7, -35, Ease::In}, {1.4, 20}}).Loop();
  const Clip dodge = Clip().X({{0.5, 0}, {0.75, 110, Ease::Out}, {1.4, 0}}).Y({{0.5, 0}, {0.65, 70}, {0.85, 0}}).Loop();
  ui::View chase =
      ui::Stack(theme::Rays(2200), theme::Glow(1300, kWhite.WithAlpha(0.5f)),
                ui::Picture("Catch/Net", 480) | ui::Pivot({0.1, 0.05}) | ui::At(-60, 190) | ui::Plays(swipe),
                ui::Icon("Mascot/Grumbo", 600) | ui::At(-430, -30) | ui::Plays(theme::Bob(16, 0.7f)),
                ui::Icon("Mascot/Wembel_Surprised", 520) | ui::At(400, -70) | ui::Plays(dodge)) |
      ui::Size(1540, 860);
  // The empty layer is added last and fills the screen, so a tap anywhere closes the popup.
  return theme::Overlay(
             ui::Column(chase,
                        ui::Label(Localize(Str::CatchTheWembel), theme::kBigNumber.Sized(160)) | ui::Width(1500) |
                            ui::Rotate(3) | ui::Plays(theme::PopIn()),
                        ui::Label(Localize(Str::TapToContinue), theme::kOutlined) | ui::Plays(theme::Blink())) |
             ui::Gap(70)) |
         ui::With(ui::Stack() | ui::Fill | theme::Clickable(ACTION(popup, OnClickClose)));
}

}  // namespace

void RegisterCatchBanners() {
  RegisterPopup<PopupBoxCatchEpisodeOpen>(PopupBoxType::PopupBoxCatchEpisodeOpen, EpisodeView);
  RegisterPopup<PopupBoxCatchBounsEpisodeOpen>(PopupBoxType::PopupBoxCatchBounsEpisodeOpen, BonusView);
  RegisterPopup<PopupBoxCatchModeStart>(PopupBoxType::PopupBoxCatchModeStart, StartView);
}

}  // namespace zorvane
