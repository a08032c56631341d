// The popup in which clocks and ads shorten the wait for a repeat quest or for the shop character.
#include "foundation/audio/audio_manager.h"
#include "foundation/list_extras.h"
#include "foundation/popup/params/quest_params.h"
#include "foundation/popup/popup_box.h"
#include "foundation/quests/fo_manager.h"
#include "foundation/theme/theme.h"
#include "foundation/user_manager.h"
#include "foundation/widgets/anim_end_event.h"
#include "hunt/quests/popups/quest_popups.h"
#include "hunt/quests/quest_bubble.h"
#include "hunt/quests/quest_wait.h"
#include "startup/ads_manager.h"
#include "strings/hunt.h"
#include "strings/quests.h"

namespace zorvane {

// The popup keeps no time of its own: GetWait builds a new QuestWait whenever one is needed and
// FixedUpdate redraws from it, so a change to the player's records shows at the next tick. Using
// clocks or an ad first moves the end of the wait, then plays the whirling clock, and the end of
// that effect tells the quest list or the shop. While it plays, clicks on those two buttons are
// ignored and the popup does not dismiss itself.
class PopupBoxFOResetQuestTime : public Popup<PopupBoxFOResetQuestTimeParam> {
 public:
  void Start() override;
  void FixedUpdate() override;
  void Close() override;
  void OnClickUseItem();
  void OnClickBuyItem();
  void OnClickAds();

  Ref<Image> imgWho;
  Ref<Text> txLine;
  Ref<Text> txRemainingTime;
  Ref<Text> txTimeCount;
  Ref<Text> txQuestTimeCount;
  Ref<AnimEndEvent> fxUseTime;
  Ref<Node> btAdsOn;
  Ref<Node> objAdsOff;  // its grey twin, once no more ads may be watched
  Ref<Text> txTimeAds;
  Ref<Text> txTimeAdsOff;

 private:
  QuestWait GetWait() const;
  // The effect node's active state is the only flag that a shortening is under way, so whatever
  // shows or hides the node also locks or frees the popup.
  bool IsShortening() const { return fxUseTime->GetNode().IsActiveSelf(); }
  void UIReflash();
  void ShowEffect();
  void OnAnimEndEffect();
};

namespace {

// Three full turns (-1080 degrees) in 0.9 seconds, with the event at the last key, which leads
// through AnimEndEvent to OnAnimEndEffect. It has to start hidden, since IsShortening would
// otherwise hold from the beginning.
ui::View Effect() {
  const Clip whirl = Clip("Whirl")
                         .On("clock")
                         .Rotation({{0, 0}, {0.9, -1080}})
                         .Scale({{0, 1}, {0.45, 1.5}, {0.9, 1}})
                         .Event(0.9, "OnAnimEnd");
  return ui::Stack(theme::StarBurstEffect(420), ui::Icon("Item/Clock", 300) | ui::Name("clock")) | ui::Plays(whirl) |
         ui::Has<AnimEndEvent> | ui::Hidden;
}

ui::View Illustration(PopupBoxFOResetQuestTime& popup) {
  constexpr Vec2 kClockPlace{210, 0};
  return ui::Stack(theme::Rays(1100, kWhite.WithAlpha(0.6f)), theme::Sparkles({960, 340}, kWhite),
                   ui::Icon({}, 340) | ui::At(-200, 0) | ui::Plays(theme::Bob(8)) | FIELD(popup, imgWho),
                   ui::Icon("Item/Clock", 290) | ui::At(kClockPlace) | ui::Plays(theme::Sway(8, 1.2f)),
                   Effect() | ui::At(kClockPlace) | FIELD(popup, fxUseTime)) |
         ui::Size(1200, 460) | ui::Background({Rgb(0xBFE6FA), 48}) | ui::Clipped;
}

ui::View AdButton(PopupBoxFOResetQuestTime& popup) {
  return theme::Button(Localize(Str::ShortenWaitMinutes, QuestWait::kStepMinutes), ACTION(popup, OnClickAds),
                       {.color = theme::kPurple, .width = 540, .icon = theme::kAdIcon});
}

ui::View WaitView(PopupBoxFOResetQuestTime& popup) {
  ui::View spent = AdButton(popup);
  spent->Get<Button>()->SetInteractable(false);
  ui::View price = ui::Row(ui::Label(Localize(Str::WaitSkipNow), theme::kOutlined), ui::Icon("Item/Clock", 96),
                           ui::Label("", theme::kOutlined) | FIELD(popup, txTimeCount)) |
                   ui::Gap(14);
  return theme::Sheet(
      {.title = Str::WaitTitle, .close = ACTION(popup, OnClickClose), .ribbon = theme::kBlue}, Illustration(popup),
      ui::Column(theme::Note("") | FIELD(popup, txLine),
                 ui::Label("", theme::kBigNumber) | FIELD(popup, txRemainingTime)),
      ui::Row(ui::Label(Localize(Str::WaitClocksOwned), theme::kLabel),
              theme::Pill("Item/Clock", "", ACTION(popup, OnClickBuyItem), 400) | FIELD(popup, txQuestTimeCount)) |
          ui::Gap(24),
      theme::ButtonRow(AdButton(popup) | FIELD(popup, btAdsOn) | FIELD(popup, txTimeAds),
                       std::move(spent) | FIELD(popup, objAdsOff) | FIELD(popup, txTimeAdsOff),
                       theme::ButtonWith(std::move(price), ACTION(popup, OnClickUseItem), {.width = 660})));
}

}  // namespace

// A repeat quest in the param comes first; without one the wait is a visit, in the chapter of the
// shop data or else the current one. Only the id or chapter is taken from the param, since the
// times are read from the player's records.
QuestWait PopupBoxFOResetQuestTime::GetWait() const {
  if (param.findRepeatQuest) return QuestWait::ForRepeatQuest(param.findRepeatQuest->questID);
  return QuestWait::ForVisit(param.luloShopData ? param.luloShopData->chapterID : User().userInfo.currentChapter);
}

void PopupBoxFOResetQuestTime::Start() {
  imgWho->SetSprite(param.findRepeatQuest ? QuestPortrait(param.findRepeatQuest->npcID) : Sprite("Mascot/Lulo"));
  txLine->SetText(Localize(param.findRepeatQuest ? Str::WaitQuestLine : Str::WaitVisitLine));
  fxUseTime->InitData([this] { OnAnimEndEffect(); });
  UIReflash();
}

void PopupBoxFOResetQuestTime::FixedUpdate() {
  UIReflash();
  // Remaining is also zero when the record is gone, so the popup closes then too. A running effect
  // holds this back until OnAnimEndEffect has hidden it.
  if (!IsShortening() && GetWait().Remaining() == TimeSpan()) Dismiss();
}

void PopupBoxFOResetQuestTime::UIReflash() {
  const QuestWait wait = GetWait();
  txRemainingTime->SetText(wait.Remaining() > TimeSpan() ? WaitText(wait.Remaining()) : "0s");
  txTimeCount->SetText(Format("x{0}", wait.ClocksNeeded()));
  txQuestTimeCount->SetText(Format("x{0:#,##0}", User().userInfo.timeResetItem));
  btAdsOn->SetActive(wait.CanWatchAd());
  objAdsOff->SetActive(!wait.CanWatchAd());
}

void PopupBoxFOResetQuestTime::OnClickUseItem() {
  if (IsShortening()) return;
  // It takes all the clocks needed or none: with 95 minutes left the price is 4, and a player who
  // owns 3 is sent to the shop.
  if (User().userInfo.timeResetItem < GetWait().ClocksNeeded()) return OnClickBuyItem();
  if (GetWait().UseClocks()) ShowEffect();
}

void PopupBoxFOResetQuestTime::OnClickBuyItem() {
  ShowPopup(PopupBoxType::PopupBoxShopClock, OnLayer(PopupCanvasType::Popup_Middle));
}

void PopupBoxFOResetQuestTime::OnClickAds() {
  const QuestWait wait = GetWait();
  // BeginAd is asked last because it can fire a signal, which a click during the effect must not
  // do. The callback keeps its own copy of the wait, which holds just an id or chapter, so
  // RewardAd looks the record up anew.
  if (IsShortening() || !wait.BeginAd()) return;
  AdsManager::Instance().ShowRewardedAd(Guard([this, wait] {
    if (wait.RewardAd()) ShowEffect();
  }));
}

void PopupBoxFOResetQuestTime::ShowEffect() {
  fxUseTime->Show();
  AudioManager::Instance().OnSFXGetSound(EItemClass::TimeResetItem);
}

void PopupBoxFOResetQuestTime::Close() {
  // Closed in mid-effect, the popup takes the effect's last step here, so that the listeners still
  // hear of the shortened wait.
  if (IsShortening()) OnAnimEndEffect();
}

void PopupBoxFOResetQuestTime::OnAnimEndEffect() {
  fxUseTime->Hide();
  FOManager& service = FOManager::Instance();
  (GetWait().IsVisit() ? service.OnLuloShopReflash : service.OnFORepeatQuestReflash).Fire();
}

void RegisterWaitPopup() {
  RegisterPopup<PopupBoxFOResetQuestTime>(PopupBoxType::PopupBoxFOResetQuestTime, WaitView, [] {
    constexpr int kSampleMinutes = 100;
    // The param comes from the player's records: the first repeat quest still waiting, or else the
    // current chapter's visit.
    for (const PFindRepeatQuest& slot : User().findObjectInfo.repeatQuests) {
      if (slot.dtQuestOpenTime() > User().nowTime()) return PopupBoxFOResetQuestTimeParam{.findRepeatQuest = slot};
    }
    PLuloShopData& visit =
        FindOrAdd(User().luloShopInfo.luloShopDatas, &PLuloShopData::chapterID, User().userInfo.currentChapter);
    // A time already past would make the popup dismiss itself at once. The new time goes into the
    // record, as GetWait reads that and not the param; 100 minutes cost 4 clocks.
    if (visit.dtGetTime() <= User().nowTime()) visit.dtGetTime(User().nowTime().AddMinutes(kSampleMinutes));
    return PopupBoxFOResetQuestTimeParam{.luloShopData = visit};
  });
}

}  // namespace zorvane
