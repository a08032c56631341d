// The records of catch mode's popups. `actClose` may be empty, and runs when the popup closes.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "foundation/popup/popup_param.h"
#include "foundation/tables/common_tables.h"

namespace zorvane {

struct PopupBoxCatchModeToonParam : PopupBoxBaseParam {
  Action actClose;
};

struct PopupBoxCatchEpisodeOpenParam : PopupBoxBaseParam {
  int episode = 1;
  Action actClose;
};

struct PopupBoxCatchModeStartParam : PopupBoxBaseParam {
  Action actClose;
};

// What a caught Wembel has hidden.
struct PopupBoxCatchFindObjectListParam : PopupBoxBaseParam {
  int catchWembelQuestID = -1;
  Action actClose;
};

// Shows rewards that its opener grants a moment later.
struct PopupBoxCatchBonusResultParam : PopupBoxBaseParam {
  std::vector<FO_RewardData> rewardDatas;
  int findCount = 0;
  Action actClose;
};

}  // namespace zorvane
