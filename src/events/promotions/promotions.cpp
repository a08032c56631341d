/*
 * Handles the buttons of two posters; on the first, the gift button appears only after the store
 * link was pressed, and a flag in the user's record limits the gift to one.
 */
#include "events/promotions/promotions.h"

#include <utility>

#include "foundation/popup/params/reward_params.h"
#include "foundation/user_manager.h"
#include "platform/device.h"

namespace zorvane {

void PopupBoxEventGlorpcake::Start() {
  btRewardGet->Hide();
  imgGetCheck->SetActive(User().userInfo.isGlorpcakeRewardInstall);
}

void PopupBoxEventGlorpcake::OnClickGoLink() {
  Device& device = Device::Current();
  device.OpenUrl(device.GetSettings().otherGameStoreUrl);
  btRewardGet->SetActive(!User().userInfo.isGlorpcakeRewardInstall);
}

void PopupBoxEventGlorpcake::OnClickReward() {
  btRewardGet->Hide();
  // exchange sets the flag and returns its old value, so a second press leaves here unpaid.
  if (std::exchange(User().userInfo.isGlorpcakeRewardInstall, true)) return;
  imgGetCheck->Show();
  ShowThenGrant({.rewards = {ToReward(EItemClass::FOEnergy, -1, kRewardEnergy)}});
}

void PopupBoxEventOpen::OnClickGoEvent() {
  User().OnChangedChapterLobby.Fire(kEventChapter);
  Dismiss();
}

}  // namespace zorvane
