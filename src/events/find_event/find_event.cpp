/*
 * Runs the find event's popup: it fills the characters' gauges and the episode list, and pays
 * rewards through a gift animation. ChackReward picks the first gauge that is due and shows the
 * gift; when that animation ends, GetReward pays, counts the step and fires OnEventFindWembel, on
 * which the gauge fills itself anew. When the reward popup is gone, ChackReward runs again, so
 * several due rewards come one after the other.
 */
#include "events/find_event/find_event.h"

#include <algorithm>

#include "events/common/event_widgets.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/json_manager.h"
#include "foundation/popup/params/reward_params.h"
#include "foundation/sprite_manager.h"
#include "foundation/tables/event_tables.h"
#include "foundation/user_manager.h"
#include "strings/common.h"

namespace zorvane {
namespace {

constexpr int kFindsPerStep = 200;
constexpr double kRestBeforeScroll = 0.5;

bool IsEpisodeCleared(int episode) { return Contains(User().findObjectInfo.clearQuestIds, kFindEventBase + episode); }

int StepsPaid(int npcID) {
  const PEventFindWembel* record = FindBy(User().eventData.eventFindWembels, &PEventFindWembel::NpcID, npcID);
  return record ? record->getCount : 0;
}

}  // namespace

void UIEventFindWembelInfo::Awake() {
  User().OnEventFindWembel.Subscribe(this, [this](int npcID) {
    if (npcID == NPCID) InitData();
  });
}

void UIEventFindWembelInfo::InitData() {
  // QuestValue is a running total, while the gauge starts at 0 for each step. With 2 steps paid
  // and 650 finds, 400 are paid for, the row for 600 is looked up and the gauge reads 250/200, so
  // a reward is due. Without a further row it reads 0/0 and is not due.
  const int paidFinds = StepsPaid(NPCID) * kFindsPerStep;
  const std::vector<Event_FindWembel> steps = RowsWhere(&Event_FindWembel::NpcID, NPCID);
  const bool hasStep = FindBy(steps, &Event_FindWembel::QuestValue, paidFinds + kFindsPerStep);
  const int goal = hasStep ? kFindsPerStep : 0;
  const double count = hasStep ? User().GetCollectionValue({ECollectionType::FindObject, NPCID}) - paidFinds : 0;
  isClear = hasStep && count >= goal;
  imgGauge->SetProgress(count, goal);
  txCount->SetText(Format("{0}/{1}", count, goal));
  objAllPaid->SetActive(!hasStep);
}

void PopupBoxEventFindWembel::Start() {
  animEndEventReward->InitData([this] {
    GetReward(rewardNpcID);
    animEndEventReward->Hide();
  });
  int lastCleared = 0;
  for (const EpisodeGroup& group : episodeGroups) {
    group.txDesc->SetText(Localize(Str::EpisodeNumber, group.chapterNum));
    // An episode opens once the one before it is cleared.
    if (group.objLock) group.objLock->SetActive(!IsEpisodeCleared(group.chapterNum - 1));
    group.objClear->SetActive(IsEpisodeCleared(group.chapterNum));
    if (IsEpisodeCleared(group.chapterNum)) lastCleared = group.chapterNum;
  }
  After(kRestBeforeScroll, [this, lastCleared] { ScrollMove(lastCleared); });
  for (const Ref<UIEventFindWembelInfo>& gauge : uiFindWembelInfo) gauge->InitData();
  StartRoutine(ChackReward());
}

void PopupBoxEventFindWembel::ScrollMove(int episode) {
  if (episode <= 1) return;
  // Episode 3 lies two entries down: (240 + 18) * 2 = 516.
  StartRoutine(GlideToEntry(scroll, episode, (kEpisodeHeight + kEpisodeGap) * (episode - 1)));
}

Routine PopupBoxEventFindWembel::ChackReward() {
  co_await NextFrame();
  const auto due = std::find_if(uiFindWembelInfo.begin(), uiFindWembelInfo.end(),
                                [](const auto& gauge) { return gauge->IsClear(); });
  if (due == uiFindWembelInfo.end()) co_return;
  rewardNpcID = (*due)->NPCID;
  imgRewardNpc->SetSprite(SpriteManager::GetSpriteFindObject(rewardNpcID));
  animEndEventReward->Show();
  AudioManager::Instance().PlaySFX("SFX/Common/Common_SFX_Fanfare");
}

Routine PopupBoxEventFindWembel::CheckAgainAfter(Ref<Node> rewardPopup) {
  while (rewardPopup) co_await NextFrame();
  co_await ChackReward();
}

// Every step pays the reward of the character's first row.
void PopupBoxEventFindWembel::GetReward(int npcID) {
  // The row exists, because a gauge is due only if its character has a step in the table.
  ShowThenGrant({.rewards = {ToReward(*FindRow(&Event_FindWembel::NpcID, npcID))}}, PopupCanvasType::Popup_Middle,
                Guard([this](Ref<Node> rewardPopup) { StartRoutine(CheckAgainAfter(rewardPopup)); }));
  // Counted before the event fires, since the gauge reads this number again; with the old one it
  // would stay due and the same step would be paid twice.
  ++FindOrAdd(User().eventData.eventFindWembels, &PEventFindWembel::NpcID, npcID).getCount;
  User().OnEventFindWembel.Fire(npcID);
}

void PopupBoxEventFindWembel::OnClickEnterChapter(int chapter) {
  User().userInfo.currentChapter = chapter;
  FindOrAdd(User().findObjectInfo.currentChapterData, &PFindChapterData::iChapter, chapter);
  User().OnFOSceneIn.Fire();
  Dismiss();
}

}  // namespace zorvane
