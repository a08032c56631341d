/*
 * Handles the hub's buttons, by closing it for another popup or a lobby event or by opening the
 * rewards above it.
 */
#include "events/tie_in/tie_in_hub.h"

#include "events/tie_in/log_in_rewards.h"
#include "foundation/user_manager.h"

namespace zorvane {
namespace {

constexpr int kTieInChapter = 11;

}  // namespace

// Asked anew at each update, since the hub stays open under the rewards and the answer can change
// meanwhile.
void PopupBoxEventZimzam::Update() { objGiftWaiting->SetActive(IsLogInRewardWaiting()); }

void PopupBoxEventZimzam::LeaveFor(PopupBoxType popup, PopupCanvasType layer) {
  Dismiss();
  ShowPopup(popup, OnLayer(layer));
}

void PopupBoxEventZimzam::OnClickGoChapter() {
  User().OnChangedChapterLobby.Fire(kTieInChapter);
  Dismiss();
}

void PopupBoxEventZimzam::OnClickOpenReward() {
  ShowPopup(PopupBoxType::PopupBoxEventZimzamOpenReward,
            PopupBoxEventZimzamOpenRewardParam{.objZimzamPopup = GetNode()});
}

}  // namespace zorvane
