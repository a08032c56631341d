// The records of the events' popups.
#pragma once

#include "engine/core/handle.h"
#include "foundation/popup/popup_param.h"

namespace zorvane {

struct PopupBoxEventTazzelMissionParam : PopupBoxBaseParam {
  Action actGoMission;  // the lobby's way into the hunt
  Action actClose;
};

}  // namespace zorvane
