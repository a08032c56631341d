/*
 * Runs the shop screens once their views are built: Start fills the cells whose offers are on
 * sale, then opens a page or writes the amounts. After that, events drive the screens: a finished
 * buy reveals the next offer of its chain, and the counters are redrawn when a buy or a changed
 * reward count is announced. The lists of cells and counters must be complete before Start,
 * because this code just walks them.
 */
#include "lobby/shop/shop_popups.h"

#include "foundation/data_manager.h"
#include "foundation/user_manager.h"
#include "lobby/shop/shop_rules.h"
#include "startup/purchase_manager.h"
#include "startup/version_number.h"
#include "strings/shop.h"

namespace zorvane {
namespace {

// Clock, FindItem, Energy and Coin lead to the Goods page; a value not named here ends up on Pack.
EShopTab PageOf(EShopTab tab) {
  using enum EShopTab;
  if (tab == Coupon) return Coupon;
  return tab == Goods || tab == Clock || tab == FindItem || tab == Energy || tab == Coin ? Goods : Pack;
}

// Energy takes the default and shows on each page. Beside it, Pack counts coins, volts and
// coupons, Goods counts coins, volts and cash, and Coupon just coupons.
bool IsCountedOn(EShopTab page, EItemClass itemClass) {
  switch (itemClass) {
    case EItemClass::MiniGameCoin:
    case EItemClass::MiniGameOpen:
      return page != EShopTab::Coupon;
    case EItemClass::GameCash:
      return page == EShopTab::Goods;
    case EItemClass::GameCoupon:
      return page != EShopTab::Goods;
    default:
      return true;
  }
}

}  // namespace

void IShopPopup::OnDataSet() {
  PurchaseManager::Instance().OnShopBuyDone.Subscribe(this, [this](int uid) { ShowOfferChainedTo(uid); });
  const int iClientVersion = AppVersionNumber();
  for (const Ref<UIShopContent>& cell : uIShopContents) {
    const ShopData* offer = FindOfferOnSale(cell->shopUID, iClientVersion);
    // This must come before InitData, which may hide the cell again when the offer before it in
    // the chain is still unbought.
    cell->SetActive(offer != nullptr);
    if (offer) cell->InitData(*offer);
  }
}

void IShopPopup::ShowOfferChainedTo(int boughtUid) {
  for (const Ref<UIShopContent>& cell : uIShopContents) {
    if (!cell->shopDataJson || cell->shopDataJson->BeforeUID != boughtUid) continue;
    cell->Show();
    cell->InitData(*cell->shopDataJson);
    return;
  }
}

void IShopPopup::ReflashCounters() {
  for (const Ref<UITopGroupGetReward>& counter : uITopGroupGetRewards) counter->OnReflashCount();
}

void PopupBoxShop::CopyFrom(const PopupParam& record) {
  if (const Param* own = record.As<Param>()) param = *own;
}

void PopupBoxShop::Start() {
  OnDataSet();
  OnClickTabButton(param.eShopTab);

  const DateTime now = User().nowTime();
  // At 21:15 this is 2 h 45 min: TotalHours is 2.75 and is cut to 2, and Minutes gives the 45.
  const TimeSpan untilReset = now.Date().AddDays(1) - now;
  const std::string resetText =
      Localize(Str::ShopResetsIn, static_cast<int>(untilReset.TotalHours()), untilReset.Minutes());
  for (const Ref<Text>& label : txRemainReflash) label->SetText(resetText);
  txRemainReflashCoupon->SetText(resetText);

  ReflashCounters();
  PurchaseManager::Instance().OnShopBuyDone.Subscribe(this, [this] { ReflashCounters(); });
}

void PopupBoxShop::OnClickTabButton(EShopTab tab) {
  const EShopTab page = PageOf(tab);
  for (int i = 0; i < std::ssize(uiPopupShopTabs); ++i) {
    const bool isOpen = uiPopupShopTabs[i].eShopTab == page;
    uiPopupShopTabs[i].objScrollView->SetActive(isOpen);
    if (isOpen) tabBar->Select(i);
  }
  for (const Ref<UITopGroupGetReward>& counter : uITopGroupGetRewards)
    counter->SetActive(IsCountedOn(page, counter->eItemClass));
}

void SmallShop::Start() {
  OnDataSet();
  ReflashAmounts();
  DataManager::Instance().OnReflashRewardCount.Subscribe(this, [this] { ReflashAmounts(); });
}

void SmallShop::ReflashAmounts() {
  for (const Amount& amount : amounts) amount.txCount->SetNumber(DataManager::GetShownCount(amount.itemClass));
  ReflashCounters();
}

void SmallShop::OnClickNubbMoney() {
  ShowPopup(PopupBoxType::PopupBoxShopNubbMoney, OnLayer(PopupCanvasType::Popup_Top));
}

}  // namespace zorvane
