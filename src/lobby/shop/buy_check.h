// The two confirmations between an offer's cell and the payment: one for store and currency offers, whose goods then
// fly to their counters, and one for the offers that remove ads.
#pragma once

#include <vector>

#include "foundation/popup/params/shop_params.h"
#include "foundation/popup/popup_box.h"
#include "foundation/string_id.h"
#include "foundation/widgets/reward_widgets.h"

namespace zorvane {

class PopupBoxShopBuyCheck : public Popup<PopupBoxShopBuyCheckParam> {
 public:
  void Start() override;
  void OnClickBuy();

  Ref<Text> txName;
  Ref<Image> imgOffer;
  std::vector<Ref<UITopGroupGetReward>> uiTopGroupGetRewards;
  Ref<Node> transRewardtGridGroup;
  Ref<Image> imgAsset;
  Ref<Text> txPrice;
  Ref<Node> objRefundRequest;
  Ref<Node> objGroup;   // the buy buttons
  Ref<Node> objBought;  // takes their place

 private:
  void ShowPrice();
  void ShowGoods();
  Ref<UITopGroupGetReward> FindCounter(EItemClass itemClass, int itemID) const;
  bool TakePrice(int& balance, ECollectionType spentCounter, StringId notEnough);
  void OnBought();
  void _OnBuyDoneEffect();

  bool isBuy = false;
  std::vector<ShopGoodsData> shopGoodsDatas;
  std::vector<Ref<UIEventGetRewardGroup>> lGetRewards;
  std::vector<Ref<UITopGroupGetReward>> uiTopGroupGetItems;  // of each of those; may be empty
  Ref<UITopGroupGetReward> uITopGroupUseItem;
};

class PopupBoxShopBuyCheckNoAds : public Popup<PopupBoxShopBuyCheckNoAdsParam> {
 public:
  void Start() override;
  void OnClickBuy();

  Ref<Text> txTitle;
  Ref<Text> txPrice;
  Ref<Text> txCount;
  Ref<Image> imgAdsDeco;
  Sprite sptAdsForever;
  Sprite sptAds30;
};

void RegisterBuyChecks();

}  // namespace zorvane
