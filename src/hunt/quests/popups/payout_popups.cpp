// The popups that end an episode or a find event. They show the volts and experience that their opener has paid, and an
// ad doubles the volts.
#include <algorithm>
#include <cmath>

#include "engine/anim/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data_manager.h"
#include "foundation/json_manager.h"
#include "foundation/popup/params/quest_params.h"
#include "foundation/popup/popup_box.h"
#include "foundation/quests/quest_records.h"
#include "foundation/save/save_manager.h"
#include "foundation/theme/theme.h"
#include "foundation/user_manager.h"
#include "foundation/widgets/reward_widgets.h"
#include "hunt/quests/popups/quest_popups.h"
#include "platform/log.h"
#include "startup/ads_manager.h"
#include "startup/backend_manager.h"
#include "strings/common.h"
#include "strings/hunt.h"
#include "strings/quests.h"

namespace zorvane {

// The shared part of both payout popups. A subclass calls ShowPayout from its Start, which stores
// the payout and starts the count; the ad handler later relies on that stored value.
class PayoutPopup : public Popup<PopupBoxFOEpisodeDoneParam> {
 public:
  void OnClickAds();
  void OnClickExit();

  Ref<Text> txBoltCountTop;
  Ref<Image> imgBoltTop;
  Ref<Text> txBoltCount;
  Ref<Text> txExpCount;
  Ref<ParticleEmitter> fxBoltEffect;
  Ref<Node> btAds;

 protected:
  void ShowPayout();

 private:
  void CountVolts(int from);
  Routine CountUp(int from, int to);
  // Only the sound hangs on the landing; the number is driven by CountUp's own clock.
  void OnParticleFirstEnd() { AudioManager::Instance().OnSFXGetSound(EItemClass::MiniGameOpen); }

  // The payout of one round. It stays at the single amount after an ad, so the doubled figure is
  // computed for display and not stored here.
  int rewardBolt = 0;
  // The running count, kept so that a new count can stop it.
  Handle boltChangeCoro;
};

// Ends either a find episode or a catch episode; param.isCatchWembel chooses the scene, the
// heading and whether a milestone is logged.
class PopupBoxFOEpisodeDone : public PayoutPopup {
 public:
  void Start() override;
  void OnClickNextEpisode();

  Ref<Text> txHeading;
  Ref<Text> txTitle;
  Ref<Node> objFindGroup;
  Ref<Node> objCatchGroup;
  // Hidden after a catch whose episode number is a multiple of kCatchEpisodesPerBonusStage, which
  // leaves Exit as the only button in the row.
  Ref<Node> objNextEpisode;
};

class PopupBoxFOEventDone : public PayoutPopup {
 public:
  void Start() override { ShowPayout(); }
};

namespace {

// Counting starts 2.3 s after CountVolts and takes 0.7 s, so the total stands still at 3 s.
// Changing this delay calls for a matching change to kTakeOff.
constexpr double kCountDelay = 2.3;
constexpr float kCountSeconds = 0.7f;
constexpr float kTakeOff = 1.4f;  // so that the volts land as the count begins

// Only exact matches in chapter 1 are logged: 6 sends chptr01_ep06, while 7 sends nothing.
void ReportMilestone(int chapter, int episode) {
  using enum EAnalyticsLogEvent;
  constexpr std::pair<int, EAnalyticsLogEvent> kMilestones[] = {
      {3, chptr01_ep03}, {6, chptr01_ep06}, {9, chptr01_ep09}};
  for (const auto& [reached, event] : kMilestones) {
    if (chapter == 1 && episode == reached) BackendManager::Instance().LogAnalyticsEvent(event);
  }
}

ui::View Stage(ui::Views figures) {
  return ui::Stack(theme::Rays(860), theme::Sparkles({860, 440}), figures) | ui::Size(1000, 500);
}

ui::View Treasure() {
  return Stage(ui::Views::Of(
      ui::Icon("Item/Chest", 430) | ui::Plays(theme::PopIn().Delayed(0.1f)),
      ui::Icon("Item/Volt", 190) | ui::At(-270, -120) | ui::Rotate(16) | ui::Plays(theme::PopIn().Delayed(0.3f)),
      ui::Icon("Item/Volt", 150) | ui::At(-160, -160) | ui::Rotate(-10) | ui::Plays(theme::PopIn().Delayed(0.4f)),
      ExpIcon(200) | ui::At(240, -140) | ui::Rotate(-12) | ui::Plays(theme::PopIn().Delayed(0.5f))));
}

ui::View Catch() {
  return Stage(
      ui::Views::Of(ui::Icon("Mascot/Wembel_Sad", 440) | ui::At(20, -20) | ui::Plays(theme::Wiggle(2)),
                    ui::Picture("Catch/Net", 380) | ui::At(-290, 0) | ui::Plays(theme::Sway(6)),
                    ui::Picture("Catch/Page", 190) | ui::At(340, -90) | ui::Rotate(-14) | ui::Plays(theme::Bob())));
}

// The emitter sits on the volt card, so the volts take off from the amount paid and fly to the
// counter in the corner.
ui::View Payment(PayoutPopup& popup) {
  const auto card = [](ui::View icon, ui::View amount) { return theme::Card(icon, amount) | ui::Size(300, 300); };
  return ui::Row(card(ExpIcon(170), theme::Heading("") | FIELD(popup, txExpCount)),
                 card(ui::Icon("Item/Volt", 170), theme::Heading("") | FIELD(popup, txBoltCount)) |
                     ui::With(FlyingRewardView() | FIELD(popup, fxBoltEffect))) |
         ui::Gap(40);
}

// Built hidden and shown by ShowPayout. Its visibility doubles as the record of whether the ad
// bonus is still to be had.
ui::View AdButton(PayoutPopup& popup) {
  return theme::Button(Str::DoubleVolts, ACTION(popup, OnClickAds),
                       {.color = theme::kPurple, .width = 760, .height = 160, .icon = theme::kAdIcon}) |
         ui::Hidden | FIELD(popup, btAds);
}

ui::View VoltCounter(PayoutPopup& popup) {
  return theme::Pill("Item/Volt", "", {}, 400) | FIELD(popup, txBoltCountTop) | FIELD(popup, imgBoltTop) |
         ui::Anchor(ui::kTopRight) | ui::Margin(theme::kMargin);
}

ui::View EpisodeDoneView(PopupBoxFOEpisodeDone& popup) {
  return theme::Sheet({.title = Str::WellFound,
                       .mascot = "Mascot/Grumbo_Happy",
                       .confetti = true,
                       .titleField = FIELD(popup, txHeading)},
                      Treasure() | FIELD(popup, objFindGroup), Catch() | FIELD(popup, objCatchGroup),
                      theme::Heading("") | FIELD(popup, txTitle), Payment(popup), AdButton(popup),
                      theme::ButtonRow(
                          theme::Button(Str::Exit, ACTION(popup, OnClickExit), {.color = theme::kBlue, .width = 440}),
                          theme::Button(Str::NextEpisode, ACTION(popup, OnClickNextEpisode), {.width = 720}) |
                              FIELD(popup, objNextEpisode))) |
         ui::With(VoltCounter(popup));
}

ui::View EventDoneView(PopupBoxFOEventDone& popup) {
  return theme::Sheet(
             {.title = Str::Congratulations, .ribbon = theme::kPink, .mascot = "Mascot/Wembel_Happy", .confetti = true},
             Treasure(), theme::Heading(Str::FindEventDoneLine), Payment(popup), AdButton(popup),
             theme::Button(Str::Exit, ACTION(popup, OnClickExit))) |
         ui::With(VoltCounter(popup));
}

}  // namespace

void PayoutPopup::ShowPayout() {
  rewardBolt = param.volts;
  txExpCount->SetNumber(param.exp);
  txBoltCount->SetText(Format("x{0}", rewardBolt));
  const int owned = User().userInfo.miniGameOpen;
  // The payout is already part of the balance, so it is taken off for the start of the count: with
  // 120 owned after a payout of 20, the counter shows 100 and climbs to 120.
  txBoltCountTop->SetNumber(owned - rewardBolt);
  btAds->Show();

  fxBoltEffect->style.sprite = "Item/Volt";
  fxBoltEffect->style.bursts = RewardBursts(rewardBolt);
  // Each burst is moved later by the same amount, which keeps the spacing between them.
  for (Burst& burst : fxBoltEffect->style.bursts) burst.time += kTakeOff;
  fxBoltEffect->target = imgBoltTop->GetNode();
  fxBoltEffect->onFirstFinished.Subscribe(this, [this] { OnParticleFirstEnd(); });

  // This call shows the emitter, so its sprite, bursts and target have to be set by now.
  CountVolts(owned - rewardBolt);
  AudioManager::Instance().PlaySFX("SFX/Common/Common_SFX_Fanfare");
}

void PayoutPopup::CountVolts(int from) {
  // An ad can end while the first count is still running. Without this stop, two routines would
  // write different numbers to the same text.
  boltChangeCoro.Stop();
  boltChangeCoro = StartRoutine(CountUp(from, from + rewardBolt));
  fxBoltEffect->Hide();
  fxBoltEffect->Show();
}

// The value is rounded to whole volts at each step: from 100 to 120, a t of 0.25 shows 105, and a
// t of 1 shows exactly 120.
Routine PayoutPopup::CountUp(int from, int to) {
  co_await Seconds(kCountDelay);
  const auto show = [this, from, to](float t) { txBoltCountTop->SetNumber(from + std::lrint((to - from) * t)); };
  co_await Tween(kCountSeconds, show);
}

void PayoutPopup::OnClickAds() {
  AdsManager::Instance().ShowRewardedAd(Guard([this] {
    // The test and the hiding come before the payment, so a repeated callback finds the button
    // hidden and pays nothing more.
    if (!btAds->IsActiveSelf()) return;  // doubled already
    btAds->Hide();
    // The balance has to be read before the reward is added, since CountVolts adds rewardBolt
    // itself. With 120 owned and a payout of 20, the second count runs from 120 to 140; read
    // afterwards, it would run from 140 to 160.
    const int owned = User().userInfo.miniGameOpen;
    DataManager::Instance().SaveRewardItem(ToReward(EItemClass::MiniGameOpen, -1, rewardBolt));
    Save(ESaveData::UserInfo);
    CountVolts(owned);
    // The card shows both payments together, so x20 becomes x40.
    txBoltCount->SetText(Format("x{0}", 2 * rewardBolt));
  }));
}

// Leaving also fires the lobby event, which OnClickNextEpisode does not do.
void PayoutPopup::OnClickExit() {
  User().OnFOLobby.Fire();
  Dismiss();
}

void PopupBoxFOEpisodeDone::Start() {
  const bool isCatch = param.isCatchWembel;
  objFindGroup->SetActive(!isCatch);
  objCatchGroup->SetActive(isCatch);
  // The find heading is already in the view, so only a catch needs to replace it.
  if (isCatch) txHeading->SetText(Localize(Str::WellCaught));

  const int episode = param.episode;
  if (!isCatch) ReportMilestone(CurrentChapter(), episode + 1);
  txTitle->SetText(Localize(Str::EpisodeCleared, episode));
  // A bonus stage waits in the lobby.
  objNextEpisode->SetActive(!isCatch || episode % kCatchEpisodesPerBonusStage != 0);
  ShowPayout();
}

void PopupBoxFOEpisodeDone::OnClickNextEpisode() {
  Dismiss();
  // The opener decides through actClose what comes next; without a callback the button only
  // dismisses the popup.
  if (param.actClose) param.actClose();
}

void RegisterPayoutPopups() {
  // The samples only show: they pay nothing.
  RegisterPopup<PopupBoxFOEpisodeDone>(PopupBoxType::PopupBoxFOEpisodeDone, EpisodeDoneView,
                                       [] { return DataManager::EpisodePayout(1); });
  RegisterPopup<PopupBoxFOEventDone>(PopupBoxType::PopupBoxFOEventDone, EventDoneView,
                                     [] { return DataManager::FindEventPayout(); });
}

}  // namespace zorvane
