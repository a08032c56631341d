// The records of the two popups that show rewards. Neither grants anything.
#pragma once

#include <vector>

#include "foundation/popup/popup_param.h"
#include "foundation/reward_grants.h"

namespace zorvane {

// The rewards fly to their counters.
struct PopupBoxEventGetRewardParam : PopupBoxBaseParam {
  std::vector<FO_RewardData> rewardDatas;
};

// A plain list.
struct PopupBoxGetRewardParam : PopupBoxBaseParam {
  std::vector<FO_RewardData> rewardDatas;
};

// Opens PopupBoxEventGetReward and pays the grant, exactly once, just after the counters have shown the old amounts.
// Call it in the same step that records the claim.
void ShowThenGrant(Grant grant, PopupCanvasType layer = PopupCanvasType::Popup_Middle,
                   std::function<void(Ref<Node> popup)> onReady = {});

}  // namespace zorvane
