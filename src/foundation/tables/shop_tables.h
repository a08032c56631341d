// The shop's offers and their goods.
#pragma once

#include <string>

#include "foundation/enums.h"
#include "foundation/tables/json_def.h"

namespace zorvane {

// An offer.
struct ShopData : JsonDef {
  int UID = 0;
  EShopTab ShopTab{};
  int BeforeUID = 0;  // the offer that must have been bought today, or -1
  int Title = 0;
  ECostType CostType{};
  int Cost = 0;
  int Cost_KR = 0;  // in won, for a store purchase
  std::string ProductID;
  ESellType SellType{};
  int BuyCount = 0;  // purchases allowed in a day
  int IsUse = 0;     // shown only when 1
  std::string minVersion;
  TABLE_COLUMNS(ShopData, UID, ShopTab, BeforeUID, Title, CostType, Cost, Cost_KR, ProductID, SellType, BuyCount, IsUse,
                minVersion);

  // What pays for an offer that is neither an ad nor a store purchase.
  EItemClass Currency() const { return static_cast<EItemClass>(CostType); }
};

// One item of the offer UID.
struct ShopGoodsData : JsonDef {
  int UID = 0;
  EItemClass RewardType1{};
  int RewardType2 = 0;
  int RewardValue = 0;
  TABLE_COLUMNS(ShopGoodsData, UID, RewardType1, RewardType2, RewardValue);
};

}  // namespace zorvane
