/*
 * Counts finds towards the goals and pays each reached goal once. The entry popup recounts, then
 * opens the result popup for the first goal that is reached but unpaid; that one pays it and, on
 * closing, calls back for the next. Both rely on the user's eventItemGet2, the list of paid goals,
 * which is what ends the chain.
 */
#include "events/try_out/try_out.h"

#include "events/common/event_widgets.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data_manager.h"
#include "foundation/json_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/sprite_manager.h"
#include "foundation/tables/event_tables.h"
#include "foundation/tables/hunt_tables.h"
#include "foundation/user_manager.h"
#include "foundation/widgets/reward_widgets.h"
#include "foundation/widgets/rows.h"
#include "platform/log.h"

namespace zorvane {
namespace {

constexpr double kResultDelay = 0.2;

bool IsPaid(const UIPreviewFindObjectCount& goal) { return Contains(User().previewEvents.eventItemGet2, goal.getID); }

}  // namespace

std::string FindObjectName(int findObjectID) {
  const FO_ObjectName* name = FindRow(&FO_ObjectName::FindObjectID, findObjectID);
  return name ? JsonManager::Instance().GetString(name->StringID) : "";
}

void PopupBoxPreviewEnter::Start() {
  const DateTime dtZimzamEventGame(2026, 9, 16);
  ShowCountdown(*txRemainingTime, dtZimzamEventGame);
  // The count comes first, since CheckReward reads the isDone that it sets.
  UIReflash();
  CheckReward();
}

void PopupBoxPreviewEnter::UIReflash() {
  for (UIPreviewFindObjectCount& goal : uIPreviewFindObjectCounts) {
    // Finds add up over the goal's quests: 300 in one and 200 in another make 500, which is
    // enough.
    double finds = 0;
    for (const int quest : goal.questIDs)
      finds += User().GetCollectionValue({ECollectionType::FindObject, goal.findObjectID, quest});
    goal.txCount->SetText(Format("{0}/{1}", finds, PREVIEW_FINDOBJECT_MAX_COUNT));
    goal.imgGauge->SetProgress(finds, PREVIEW_FINDOBJECT_MAX_COUNT);
    goal.isDone = finds >= PREVIEW_FINDOBJECT_MAX_COUNT;
    goal.objRewardDone->SetActive(IsPaid(goal));
  }
}

void PopupBoxPreviewEnter::CheckReward() {
  for (const UIPreviewFindObjectCount& goal : uIPreviewFindObjectCounts) {
    // A goal without rows is passed over. The result popup would dismiss itself without marking it
    // paid, and the next check would pick it again.
    if (!goal.isDone || IsPaid(goal) || !FindRow(&Event_Preview::GetID, goal.getID)) continue;
    const Action checkAgain = Guard([this] {
      UIReflash();
      CheckReward();
    });
    const PopupBoxPreviewResultParam result{
        .iGetID = goal.getID, .iFindObjectID = goal.findObjectID, .actClose = checkAgain};
    After(kResultDelay,
          [result] { ShowPopup(PopupBoxType::PopupBoxPreviewResult, OnLayer(PopupCanvasType::Popup_Middle, result)); });
    // One popup at a time. With the first and third goals reached, the third waits until the first
    // one's popup closes and checkAgain runs.
    return;
  }
}

void PopupBoxPreviewEnter::OnClickPlay() {
  // Set before the event fires, so that its listeners already find the mode on.
  User().isPreviewMode = true;
  User().OnFOSceneIn.Fire();
  Dismiss();
}

void PopupBoxPreviewEnter::OnClickEvent() {
  Dismiss();
  ShowPopup(PopupBoxType::PopupBoxEventZimzamTour);
}

void PopupBoxPreviewResult::Start() {
  const std::vector<FO_RewardData> rewardDatas = ToRewards(RowsWhere(&Event_Preview::GetID, param.iGetID));
  if (rewardDatas.empty()) {
    LogError("찍먹모드 이벤트에 해당하는 GetID가 없음!!");
    return Dismiss();
  }
  // Only an ID that is new to the list is paid, so opening the popup again for the same goal
  // grants nothing more. The save comes after the mark and all the rewards, and thus holds both.
  if (AddUnique(User().previewEvents.eventItemGet2, param.iGetID)) {
    for (const FO_RewardData& reward : rewardDatas) DataManager::Instance().SaveRewardItem(reward);
    SaveAll();
  }
  for (const FO_RewardData& reward : rewardDatas) {
    Ref<UITopGroupGetReward> counter;
    if (UITopGroupGetReward::HasCounter(reward.RewardType1, reward.RewardType2)) {
      counter = AddRow<UITopGroupGetReward>(*transTopGroup, CounterView(reward.RewardType1, reward.RewardType2));
    }
    auto& cell = AddRow<UIEventGetRewardGroup>(*transRewardtGridGroup, EventRewardView());
    cell.InitData(reward.RewardType1, reward.RewardType2, reward.RewardValue, counter);
    cell.OnEffectOn();
  }
  imgReward->SetSprite(SpriteManager::GetSpriteFindObject(param.iFindObjectID));
  if (const std::string name = FindObjectName(param.iFindObjectID); !name.empty())
    txFindObjectName->SetText(Format("[{0}]", name));
  AudioManager::Instance().PlaySFX("SFX/Common/Common_SFX_Fanfare");
}

void PopupBoxPreviewResult::Close() {
  // A record may come without a callback, as the sample one does.
  if (param.actClose) param.actClose();
}

}  // namespace zorvane
