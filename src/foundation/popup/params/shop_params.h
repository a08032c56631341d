// The records of the shop's popups.
#pragma once

#include "foundation/enums.h"
#include "foundation/popup/popup_param.h"

namespace zorvane {

struct PopupBoxShopParam : PopupBoxBaseParam {
  EShopTab eShopTab = EShopTab::Pack;
};

}  // namespace zorvane
