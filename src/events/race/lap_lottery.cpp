/*
 * Runs the claw machine from the draw to the payment. Start draws the set, OnClickPlay starts the
 * grab clip, and that clip's events call OnGrab for the sound and OnAnimEnd for the payment. As
 * the set is settled before the claw moves, OnAnimEnd only has to list, grant and save it.
 */
#include "events/race/lap_lottery.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data_manager.h"
#include "foundation/json_manager.h"
#include "foundation/popup/params/dialog_params.h"
#include "foundation/save/save_manager.h"
#include "foundation/widgets/reward_widgets.h"
#include "foundation/widgets/rows.h"
#include "strings/events.h"

namespace zorvane {
namespace {

constexpr float kRailSpeed = 150;
constexpr float kRailReach = 150;

// Every set number is as likely as the others, however many rows it has.
std::vector<Event_TaiwanRunFinishReward> DrawSet() {
  int lastSet = 0;
  for (const auto& row : Rows<Event_TaiwanRunFinishReward>()) lastSet = std::max(lastSet, row.Set);
  // The upper bound is not drawn itself, hence the 1 added: with sets 1 to 4 the call is Range(1,
  // 5). Set numbers have to run without gaps, since a missing one could be drawn and has no rows.
  return RowsWhere(&Event_TaiwanRunFinishReward::Set, Random::Range(1, lastSet + 1));
}

}  // namespace

void PopupBoxEventPreviewLottery::Start() {
  animLottery->Play(kIdleAnim);
  btClose->SetActive(!param.isReward);
  if (param.isReward) eventTaiwanRunFinishRewardJsons = DrawSet();
}

void PopupBoxEventPreviewLottery::FixedUpdate() {
  // Once the grab has begun the rail stands still. While both buttons are held, left wins.
  if (isPlay || !(isLeft || isRight)) return;
  transRail->position.x =
      MoveTowards(transRail->position.x, isLeft ? -kRailReach : kRailReach, kRailSpeed * Time::Delta());
}

void PopupBoxEventPreviewLottery::OnClickPlay() {
  if (!param.isReward) return ShowNotice(Localize(Str::LotteryNeedsLap));
  // A second press would start the clip again, and its OnAnimEnd would pay the set twice.
  if (std::exchange(isPlay, true)) return;
  animLottery->Play(kPlayAnim);
  AudioManager::Instance().PlaySFX("SFX/Common/Common_SFX_Swoosh01");
}

void PopupBoxEventPreviewLottery::OnGrab() { AudioManager::Instance().PlaySFX("SFX/Common/Common_SFX_Unlock"); }

void PopupBoxEventPreviewLottery::OnAnimEnd() {
  PopupGet->Show();
  AudioManager::Instance().PlaySFX("SFX/Common/Common_SFX_Fanfare");
  for (const Event_TaiwanRunFinishReward& row : eventTaiwanRunFinishRewardJsons) {
    AddRow<UIEventGetRewardGroup>(*transContent, EventRewardView())
        .InitData(row.RewardType1, row.RewardType2, row.RewardValue, nullptr);
    DataManager::Instance().SaveRewardItem(ToReward(row));
  }
  SaveAll();
  if (param.actReward) param.actReward();
}

}  // namespace zorvane
