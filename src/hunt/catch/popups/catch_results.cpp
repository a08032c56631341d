// What a catch brings: the list of things that a caught Wembel has hidden, and the result of a bonus stage.
#include "engine/core/random.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/json_manager.h"
#include "foundation/popup/chained_popup.h"
#include "foundation/popup/params/catch_params.h"
#include "foundation/tables/catch_tables.h"
#include "foundation/theme/theme.h"
#include "foundation/widgets/reward_widgets.h"
#include "foundation/widgets/rows.h"
#include "hunt/catch/bonus_stage.h"
#include "hunt/catch/popups/catch_popups.h"
#include "hunt/list/find_object_group.h"
#include "platform/log.h"
#include "startup/backend_manager.h"
#include "strings/catch.h"
#include "strings/common.h"
#include "strings/quests.h"

namespace zorvane {

// Start() fills the grid and chooses the picture. The button then plays a fade, and the event at
// the end of that fade calls Dismiss(), so the popup stays open until it has faded out.
class PopupBoxCatchFindObjectList : public ChainedPopup<PopupBoxCatchFindObjectListParam> {
 public:
  void Start() override;
  void OnClickCloseAnim();
  void OnEndAnimClose() { Dismiss(); }

  Ref<Node> transContent;
  Ref<Animator> animThis;
  Ref<Node> objWembel;     // what he leaves behind when he has no recipe page
  Ref<Node> objWembelEnd;  // ... and when he has
  Ref<Text> txMent;
};

// Each reward has two parts here: a counter in the top grid, and a card in the lower grid that is
// handed this counter.
class PopupBoxCatchBonusResult : public ChainedPopup<PopupBoxCatchBonusResultParam> {
 public:
  void Start() override;
  void OnEffectFirstEnd();

  Ref<Node> transRewardtGridGroup;
  Ref<Node> transTopGroup;
  Ref<Node> objNoReward;
  Ref<Node> objAllFound;
  Ref<Gauge> gauge;
  Ref<Text> txCount;
  Ref<Text> txTitle;

 private:
  // Set by the first card whose effect arrives; the later ones then play nothing.
  bool isAudio = false;
};

namespace {

// The grid has four columns, so the cells take 4 * 250 = 1000 units before the gaps, as wide as
// the picture above them.
constexpr float kCellSide = 250;

ui::View ListView(PopupBoxCatchFindObjectList& popup) {
  // The net turns from 70 to 0 in 0.45 s and bounces at the end. Its pivot at (0.1, 0.05) lies
  // near a corner, so the net swings around that point and does not spin about its middle.
  const Clip swoop = Clip().Rotation({{0, 70}, {0.45, 0, Ease::OutBounce}});
  // The bag and the page share the place to the right of the mascot. Start() makes exactly one of
  // them active.
  ui::View caught =
      ui::Stack(theme::Rays(900), ui::Icon("Mascot/Wembel_Sad", 400) | ui::Plays(theme::Wiggle(1.8f)),
                ui::Picture("Catch/Net", 360) | ui::Pivot({0.1, 0.05}) | ui::At(-290, 10) | ui::Plays(swoop),
                ui::Icon("Icon/money-bag", 220) | ui::At(320, -100) | ui::Rotate(-10) | FIELD(popup, objWembel),
                ui::Picture("Catch/Page", 200) | ui::At(320, -60) | ui::Rotate(-12) | ui::Plays(theme::Bob()) |
                    FIELD(popup, objWembelEnd)) |
      ui::Size(1000, 440);
  // The event stands at 0.25, the moment alpha reaches 0. Its name has to match the action given
  // to ui::OnEvent below; without that call nothing here would dismiss the popup after the fade.
  const Clip off = Clip("PopupBoxCatchFindObjectListOff").Alpha({{0, 1}, {0.25, 0}}).Event(0.25, "OnEndAnimClose");
  return theme::Sheet(
             {.title = Str::CatchGotcha, .ribbon = theme::kPurple, .confetti = true},
             theme::Bubble(theme::Note("") | FIELD(popup, txMent)) | ui::Margin(60, 20), caught,
             theme::Note(Str::CatchFindLoot),
             theme::Well(ui::Grid(4) | ui::Gap(36, 40) | FIELD(popup, transContent)) | ui::Padding(36, 36, 36, 56),
             theme::Button(Str::Ok, ACTION(popup, OnClickCloseAnim))) |
         ui::HasClip(off) | ui::OnEvent(ACTION(popup, OnEndAnimClose)) | FIELD(popup, animThis);
}

// The texts are empty until Start() sets them. Confetti comes last in the stack, so that it lies
// over the score, and it is bound to objAllFound to be switched off when the goal was missed.
ui::View ResultView(PopupBoxCatchBonusResult& popup) {
  ui::View score = ui::Row(ui::Icon("FindPicture/CatchObjects/CatchObject_Bouns", 300) | ui::Plays(theme::Sway(8)),
                           ui::Label("", theme::kBigNumber.Sized(220)) | ui::Plays(theme::PopIn().Delayed(0.15f)) |
                               FIELD(popup, txCount)) |
                   ui::Gap(30);
  return theme::Sheet(
      {.title = "", .ribbon = theme::kPurple, .mascot = "Catch/WembelCrown", .titleField = FIELD(popup, txTitle)},
      ui::Grid(4) | ui::Gap(20, 8) | FIELD(popup, transTopGroup),
      ui::Stack(theme::Rays(900), theme::Sparkles({1000, 360}), score, theme::Confetti() | FIELD(popup, objAllFound)) |
          ui::Height(440),
      theme::Bar(theme::kGold) | ui::Width(1000) | FIELD(popup, gauge),
      ui::Grid(4) | ui::Gap(28) | FIELD(popup, transRewardtGridGroup),
      theme::Note(Str::BonusNoReward) | FIELD(popup, objNoReward), theme::Button(Str::Ok, ACTION(popup, OnClickClose)));
}

}  // namespace

// Needs the quest ID in param. The cells copy what they need from the rows, so the local list may
// go when this returns.
void PopupBoxCatchFindObjectList::Start() {
  LogDebug("캐치더웸벨 목록 리스트 팝업 ID: {0}", param.catchWembelQuestID);
  const std::vector<Catch_QuestObject> needs = RowsWhere(&Catch_QuestObject::QuestID, param.catchWembelQuestID);
  ReflashRows<UIFindObjectGroup>(
      *transContent, needs.size(), [] { return FindObjectCellView(kCellSide, true); },
      [&](UIFindObjectGroup& cell, int i) { cell.InitDataPopupCatch(needs[i]); });

  const Catch_QuestData* quest = FindRow(&Catch_QuestData::QuestID, param.catchWembelQuestID);
  // A RecipeID of -1 means that the quest has no recipe. A quest missing from the table counts the
  // same, and the popup then shows the bag.
  const bool hasRecipe = quest && quest->RecipeID != -1;
  objWembel->SetActive(!hasRecipe);
  objWembelEnd->SetActive(hasRecipe);
  // The line is drawn at random at each opening. With an empty table the bubble keeps its empty
  // text, and nothing is picked from an empty list.
  if (const auto& lines = Rows<Catch_FindObjectString>(); !lines.empty())
    txMent->SetText(Localize(StringId{Random::Pick(lines).StringID}));
}

// Clicks while animThis is playing are dropped, so a second click does not start the fade afresh
// and put off its closing event.
void PopupBoxCatchFindObjectList::OnClickCloseAnim() {
  if (!animThis->IsPlaying()) animThis->Play();
}

// Without rewards the loop adds no counters or cards, and objNoReward is shown instead.
void PopupBoxCatchBonusResult::Start() {
  for (const FO_RewardData& reward : param.rewardDatas) {
    // The counter has to exist before the card, because InitData() takes it.
    auto& counter = AddRow<UITopGroupGetReward>(*transTopGroup, CounterView(reward.RewardType1, reward.RewardType2));
    auto& card = AddRow<UIEventGetRewardGroup>(*transRewardtGridGroup, EventRewardView());
    card.InitData(reward.RewardType1, reward.RewardType2, reward.RewardValue, counter);
    // Subscribed before OnEffectOn() starts the effect, so that no arrival can come before there
    // is a listener.
    card.onFirstArrival.Subscribe(this, [this] { OnEffectFirstEnd(); });
    card.OnEffectOn();
  }
  // Reaching the goal exactly is enough, and going past it counts too. The flag decides the
  // confetti, the title and the sound together.
  const bool isAllFound = param.findCount >= BonusStage::kGoal;
  objNoReward->SetActive(param.rewardDatas.empty());
  objAllFound->SetActive(isAllFound);
  gauge->SetProgress(param.findCount, BonusStage::kGoal);
  txCount->SetText(Format("x {0}", param.findCount));
  txTitle->SetText(isAllFound ? Localize(Str::BonusAllFound) : "Time Over");
  AudioManager::Instance().PlaySFX(isAllFound ? "SFX/Common/Common_SFX_Fanfare" : "SFX/Common/Common_SFX_Reward");
  // The count is part of the event's name: 85 finds are logged as "cw_bonus_count_85", so each
  // count is an event of its own.
  BackendManager::Instance().LogAnalyticsEvent(Format("cw_bonus_count_{0}", param.findCount));
}

// Every card reports its own first arrival, but only the first report gets past the flag. That one
// call plays the sounds of all rewards: with two cards, both sounds start at the first arrival and
// the second arrival is silent.
void PopupBoxCatchBonusResult::OnEffectFirstEnd() {
  if (std::exchange(isAudio, true)) return;
  for (const FO_RewardData& reward : param.rewardDatas)
    AudioManager::Instance().OnSFXGetSound(reward.RewardType1, reward.RewardType2);
}

void RegisterCatchResults() {
  RegisterPopup<PopupBoxCatchFindObjectList>(PopupBoxType::PopupBoxCatchFindObjectList, ListView,
                                             [] { return PopupBoxCatchFindObjectListParam{.catchWembelQuestID = 14}; });
  // With these values Start() adds two counters and two cards, writes "x 85" and hides
  // objNoReward.
  RegisterPopup<PopupBoxCatchBonusResult>(PopupBoxType::PopupBoxCatchBonusResult, ResultView, [] {
    return PopupBoxCatchBonusResultParam{
        .rewardDatas = {ToReward(EItemClass::FOEnergy, -1, 30), ToReward(EItemClass::MiniGameOpen, -1, 50)},
        .findCount = 85};
  });
}

}  // namespace zorvane
