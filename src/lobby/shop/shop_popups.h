// The shop screens: the main shop with its tabs, and six small shops that each sell one kind of goods. A screen decides
// which of its cells show and keeps its counters right; buying is the cells' business.
#pragma once

#include <vector>

#include "foundation/popup/params/shop_params.h"
#include "foundation/popup/popup_box.h"
#include "foundation/widgets/reward_widgets.h"
#include "lobby/shop/ui_shop_content.h"

namespace zorvane {

class IShopPopup : public PopupBoxBase {
 public:
  using Param = PopupBoxBaseParam;

  std::vector<Ref<UIShopContent>> uIShopContents;
  std::vector<Ref<UITopGroupGetReward>> uITopGroupGetRewards;

 protected:
  // Fills the cells whose offers are on sale, and hides the others.
  void OnDataSet();
  void ReflashCounters();

 private:
  void ShowOfferChainedTo(int boughtUid);
};

struct UIPopupShopTab {
  EShopTab eShopTab{};
  Ref<Node> objScrollView;
};

class PopupBoxShop : public IShopPopup {
 public:
  using Param = PopupBoxShopParam;

  void CopyFrom(const PopupParam& record) override;
  void Start() override;
  // A tab without a page of its own opens the page that sells its goods.
  void OnClickTabButton(EShopTab tab);

  Param param;
  std::vector<UIPopupShopTab> uiPopupShopTabs;  // in the order of the tab bar
  Ref<theme::TabBar> tabBar;
  std::vector<Ref<Text>> txRemainReflash;  // on the first two pages
  Ref<Text> txRemainReflashCoupon;
};

class SmallShop : public IShopPopup {
 public:
  // Shows the bare amount, where a counter would show energy with its maximum.
  struct Amount {
    EItemClass itemClass{};
    Ref<Text> txCount;
  };

  void Start() override;
  void OnClickNubbMoney();

  std::vector<Amount> amounts;

 private:
  void ReflashAmounts();
};

class PopupBoxShopClock : public SmallShop {};
class PopupBoxShopFindItem : public SmallShop {};
class PopupBoxShopEnergy : public SmallShop {};
class PopupBoxShopCoin : public SmallShop {};
class PopupBoxShopNubbMoney : public SmallShop {};
class PopupBoxShopVolt : public SmallShop {};

// The seven screens and the two confirmations.
void RegisterShop();

}  // namespace zorvane
