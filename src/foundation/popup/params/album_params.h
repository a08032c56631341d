// The records of the albums' popups.
#pragma once

#include "engine/core/handle.h"
#include "foundation/popup/popup_param.h"

namespace zorvane {

struct PopupBoxPuzzleRecipeOpenParam : PopupBoxBaseParam {
  int iChapter = 1;
  Action actClose;
};

}  // namespace zorvane
