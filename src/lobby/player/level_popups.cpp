/*
 * Works out whether the player's experience covers the cost of the current level, shows that
 * progress, and carries out the level-up. Both popups find their table row by the player's current
 * level, and the level popup hands over by opening the level-up popup and closing itself. The
 * level-up popup takes the cost, raises the level, pays the rewards and saves, all while it
 * starts, so its close button only decides whether another round follows.
 */
#include "lobby/player/level_popups.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/data_manager.h"
#include "foundation/json_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/tables/lobby_tables.h"
#include "foundation/user_manager.h"
#include "foundation/widgets/reward_widgets.h"
#include "foundation/widgets/rows.h"
#include "platform/log.h"

namespace zorvane {
namespace {

constexpr double kNextLevelUpDelay = 0.1;
constexpr float kRewardWidth = 320;

// What leaving that level pays.
std::vector<FO_RewardData> RewardsOf(const LevelData& row) {
  std::vector<FO_RewardData> rewards = {ToReward(row.RewardType1_1, row.RewardType2_1, row.RewardValue_1),
                                        ToReward(row.RewardType1_2, row.RewardType2_2, row.RewardValue_2),
                                        ToReward(row.RewardType1_3, row.RewardType2_3, row.RewardValue_3)};
  // A row has three fixed reward slots, and those it does not use are marked Empty. Dropping them
  // here keeps them out of both the payout and the cards.
  std::erase_if(rewards, [](const FO_RewardData& reward) { return reward.RewardType1 == EItemClass::Empty; });
  return rewards;
}

void ShowRewards(Node& holder, const LevelData& row) {
  for (const FO_RewardData& reward : RewardsOf(row)) {
    auto& card = AddRow<UIEventGetRewardGroup>(holder, EventRewardView(kRewardWidth));
    card.InitData(reward.RewardType1, reward.RewardType2, reward.RewardValue, nullptr);
  }
}

}  // namespace

const LevelData* CurrentLevelRow() { return FindRow(&LevelData::Level, User().userInfo.level); }

bool IsLevelUpDue() {
  const LevelData* row = CurrentLevelRow();
  return row && User().userInfo.exp >= row->NeedExp;
}

void PopupBoxPlayerLevel::Start() {
  const PUserInfo& info = User().userInfo;
  const LevelData* row = CurrentLevelRow();
  txLevel->SetNumber(info.level);
  // Without a row there is no next level, so both numbers are the same.
  txNextLevel->SetNumber(row ? info.level + 1 : info.level);
  LevelUpRewardGroup->SetActive(row != nullptr);
  btGet->SetActive(IsLevelUpDue());
  if (!row) {
    LogWarning("해당 레벨에 해당하는 Json이 없음 (레벨: {0}", info.level);
    txProgressLevel->SetText("0 / 0");
    return;
  }
  txProgressLevel->SetText(Format("{0} / {1}", info.exp, row->NeedExp));
  imgGauge->SetProgress(info.exp, row->NeedExp);
  ShowRewards(*transRewardtGridGroup, *row);
}

void PopupBoxPlayerLevel::OnClickGet() {
  ShowPopup(PopupBoxType::PopupBoxLevelUp);
  Dismiss();
}

void PopupBoxPlayerLevel::OnClickProfile() {
  ShowPopup(PopupBoxType::PopupBoxProfile, OnLayer(PopupCanvasType::Popup_Middle));
  Dismiss();
}

void PopupBoxLevelUp::Start() {
  if (!IsLevelUpDue()) {
    Dismiss();
    return;
  }
  // IsLevelUpDue has just returned true, so the row is not null. It has to be fetched before the
  // level is raised, since the lookup goes by the current level.
  const LevelData& left = *CurrentLevelRow();
  PUserInfo& info = User().userInfo;
  // Only the cost is taken and the surplus carries over: 250 experience with a NeedExp of 100
  // leaves 150 towards the next level.
  info.exp -= left.NeedExp;
  ++info.level;
  for (const FO_RewardData& reward : RewardsOf(left)) DataManager::Instance().SaveRewardItem(reward);
  Save(ESaveData::UserInfo);
  Save(ESaveData::FindObjectInfo);

  txLevel->SetNumber(info.level);
  ShowRewards(*transRewardtGridGroup, left);
  AudioManager::Instance().PlaySFX("SFX/Common/Common_SFX_LevelUp");
  DataManager::Instance().OnExpReflash.Fire();
}

void PopupBoxLevelUp::OnClickClose() {
  // The test runs on the raised level and the reduced experience. The delayed call captures
  // nothing of this popup, which is dismissed right after.
  if (IsLevelUpDue()) PopupBox::Instance().After(kNextLevelUpDelay, [] { ShowPopup(PopupBoxType::PopupBoxLevelUp); });
  Dismiss();
}

}  // namespace zorvane
