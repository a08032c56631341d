/*
 * Runs a timed stage on a half-second timer. Start shows the clock and the intro popup, and the
 * start event leads to Begin, which saves the stage as played and starts the timer. Reaching the
 * goal and running out of time both lead to BonusStageEnd, which stops the clock, pays by the
 * number of finds and opens the result.
 */
#include "hunt/catch/bonus_stage.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/json_manager.h"
#include "foundation/popup/params/catch_params.h"
#include "foundation/popup/popup_box.h"
#include "foundation/quests/quest_records.h"
#include "foundation/reward_grants.h"
#include "foundation/save/save_manager.h"
#include "foundation/tables/catch_tables.h"
#include "foundation/theme/theme.h"
#include "foundation/user_manager.h"
#include "hunt/find_records.h"

namespace zorvane {
namespace {

constexpr float kTick = 0.5f;
constexpr float kHurrySeconds = 30;

// Both ends of a band are included, and each band that holds the count adds its reward, so several
// can pay together. A count outside them all gives an empty list.
std::vector<FO_RewardData> RewardsFor(int finds) {
  std::vector<FO_RewardData> rewards;
  for (const Catch_BonusReward& band : Rows<Catch_BonusReward>()) {
    if (finds < band.FindCountMin || finds > band.FindCountMax) continue;
    rewards.push_back(ToReward(band.RewardType1, band.RewardType2, band.RewardCount));
  }
  return rewards;
}

}  // namespace

void BonusStage::Start() {
  // With the extra tick, a stage of 60 seconds starts at 60.5, and the clock still reads 01:00
  // after the first tick.
  fBonusTimeCurrent = FirstRow<FO_ConstValue>().CatchWembelBonusTime + kTick;
  ShowTime();
  User().OnBonusStageStart.Subscribe(this, [this] { Begin(); });
  User().OnFindObjectCatchSelect.Subscribe(this, [this] {
    // The flag keeps finds before the start or after the end from ending the stage.
    if (isBonusStageStart && FindsSoFar() >= kGoal) BonusStageEnd();
  });
  ShowPopup(PopupBoxType::PopupBoxCatchBounsEpisodeOpen);
}

void BonusStage::Begin() {
  const int chapter = CurrentChapter();
  const PFindChapterData* record = CatchChapterRecord(chapter);
  // A repeated start event must not add the quest twice or start a second timer.
  if (isBonusStageStart || !record) return;
  isBonusStageStart = true;
  // Finds are counted, and the quest is later removed, by this id, so it is set before the timer
  // starts.
  questID = BonusQuestId(chapter, record->iEpisode);

  PCatchWembel& state = User().catchWembel;
  state.getQuests.push_back({.questID = questID, .chapter = chapter});
  if (auto* gauge = FindBy(state.chapterBoltDatas, &PCatchWembelChapterData::chapterID, chapter)) {
    gauge->bonusClear = record->iEpisode / kCatchEpisodesPerBonusStage;
  }
  Save(ESaveData::CatchWembel);
  User().OnFOScrollViewReflash.Fire();
  bonusUpdateDisposable = Every(kTick, [this] { _uCheckBonusStageTime(); });
}

void BonusStage::_uCheckBonusStageTime() {
  fBonusTimeCurrent -= kTick;
  ShowTime();
  // The running animation doubles as the mark that the hurry has begun, so the colour and the
  // looping sound are set once and not on every tick.
  if (fBonusTimeCurrent <= kHurrySeconds && !animHurry->IsPlaying()) {
    animHurry->Play();
    txBonusTime->SetStyle(txBonusTime->Style().Colored(theme::kAlert));
    AudioManager::Instance().PlaySFXLoop("SFX/Common/Common_SFX_Timer",
                                         [this](Ref<AudioSource> channel) { audioSourceTimer = channel; });
  }
  if (fBonusTimeCurrent <= 0) BonusStageEnd();
}

void BonusStage::ShowTime() {
  // Drops the half second: 90.5 reads 01:30 and 29.5 reads 00:29.
  const int seconds = static_cast<int>(fBonusTimeCurrent);
  txBonusTime->SetText(Format("{0:00}:{1:00}", seconds / 60, seconds % 60));
}

// Runs at the stage's end and again on destruction, so it has to work with no sound playing.
// Leaving early would otherwise let the timer and the loop run on.
void BonusStage::StopTicking() {
  bonusUpdateDisposable.Stop();
  if (audioSourceTimer) audioSourceTimer->Stop();
  audioSourceTimer = nullptr;
}

int BonusStage::FindsSoFar() const { return CountFinds(User().catchWembel.findObjects, questID); }

void BonusStage::BonusStageEnd() {
  isBonusStageStart = false;
  StopTicking();
  animHurry->Stop();
  // Only the open quest is removed. The finds are kept in a list of their own, so they can still
  // be counted below.
  std::erase_if(User().catchWembel.getQuests, [this](const auto& held) { return held.questID == questID; });

  const int finds = FindsSoFar();
  const PopupBoxCatchBonusResultParam result{
      .rewardDatas = RewardsFor(finds), .findCount = finds, .actClose = Guard(leave)};
  // The rewards are paid before the popup is requested; the action that Pay returns waits for the
  // popup's callback.
  const Action shown = RewardGrants::Instance().Pay({.rewards = result.rewardDatas});
  ShowPopup(PopupBoxType::PopupBoxCatchBonusResult, result, [shown](Ref<Node>) { shown(); });
}

ui::View BonusStageView(Action leave) {
  return ui::Make<BonusStage>([&](BonusStage& stage) {
    stage.leave = std::move(leave);
    // The pulse is only attached to this row; _uCheckBonusStageTime plays it once 30 seconds or
    // less remain.
    return ui::Row(ui::Icon("Item/Clock", 130),
                   ui::Label("", theme::kLabel.Sized(100)) | ui::Width(300) | FIELD(stage, txBonusTime)) |
           ui::Gap(12) | ui::Padding(16, 14, 36, 14) |
           ui::Background(
               {.color = theme::kCream, .radius = kRound, .outline = theme::kOutline, .outlineColor = theme::kInk}) |
           ui::Name("objBonusTimeGroup") | ui::HasClip(theme::Pulse(0.08f, 1)) | FIELD(stage, animHurry);
  });
}

}  // namespace zorvane
