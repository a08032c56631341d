// The records of the main shop and of the two confirmations. The six small shops take none of their own.
#pragma once

#include "foundation/popup/popup_param.h"
#include "foundation/tables/shop_tables.h"

namespace zorvane {

struct PopupBoxShopParam : PopupBoxBaseParam {
  EShopTab eShopTab = EShopTab::Pack;
};

struct PopupBoxShopBuyCheckParam : PopupBoxBaseParam {
  ShopData shopDataJson;
  bool isBuyAvailability = false;
};

struct PopupBoxShopBuyCheckNoAdsParam : PopupBoxBaseParam {
  ShopData shopDataJson;
};

}  // namespace zorvane
