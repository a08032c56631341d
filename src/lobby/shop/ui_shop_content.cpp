/*
 * Shows one offer in a cell and starts its purchase. InitData copies the offer and its goods,
 * writes name and price once, and leaves what can change to OnReflashUI, which runs again when a
 * buy of the same offer is announced. OnClickBuy opens a confirmation or plays an ad; the result
 * comes back through the event, not through the click.
 */
#include "lobby/shop/ui_shop_content.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/list_extras.h"
#include "foundation/popup/params/shop_params.h"
#include "foundation/popup/popup_box.h"
#include "foundation/sprite_manager.h"
#include "foundation/user_manager.h"
#include "lobby/badges/notify_manager.h"
#include "lobby/shop/shop_rules.h"
#include "startup/ads_manager.h"
#include "startup/purchase_manager.h"
#include "startup/shop_ledger.h"
#include "strings/common.h"
#include "strings/shop.h"

namespace zorvane {
namespace {

// An ad-free end date in this year or later counts as permanent.
constexpr int kForeverYear = 3000;

// Each look fills only some of the fields, so a missing label is normal and is skipped; SetShown
// does the same for nodes.
void SetTextOf(Ref<Text> label, std::string text) {
  if (label) label->SetText(std::move(text));
}

void SetShown(Ref<Node> node, bool shown) {
  if (node) node->SetActive(shown);
}

// It needs no cell: the reward is owed even if the shop has closed behind the ad.
void OnAdBuyDone(const ShopData& offer) {
  CompleteBuy(offer);
  for (const ShopGoodsData& goods : GoodsOf(offer.UID))
    AudioManager::Instance().OnSFXGetSound(goods.RewardType1, goods.RewardType2);
  // This follows CompleteBuy so that the notification is worked out from the new buy count.
  NotifyManager::Instance().ReflashData(ENotifyType::Shop);
}

}  // namespace

void UIShopContent::Awake() {
  PurchaseManager::Instance().OnShopBuyDone.Subscribe(this, [this](int uid) {
    if (shopDataJson && shopDataJson->UID == uid) OnReflashUI();
  });
}

void UIShopContent::InitData(const ShopData& offer) {
  shopDataJson = offer;
  shopGoodsDataJsons = GoodsOf(offer.UID);
  // A chained offer hides until the one before it has been bought today. The data is stored before
  // this return because ShowOfferChainedTo finds the hidden cell by its BeforeUID.
  if (offer.BeforeUID != kNoOffer && BuysToday(offer.BeforeUID) <= 0) return Hide();

  SetTextOf(txShopName, OfferTitle(offer));
  SetTextOf(txItemCount, shopGoodsDataJsons.empty() ? "" : Format("x{0}", shopGoodsDataJsons.front().RewardValue));
  ShowPrice();
  OnReflashUI();
}

// Icon, price and button are used without a null check, so each look must contain a BuySlot, which
// sets all three.
void UIShopContent::ShowPrice() {
  const ShopData& offer = *shopDataJson;
  imgPriceIcon->SetActive(offer.CostType != ECostType::Purchase);
  if (offer.CostType == ECostType::Purchase) {
    txPrice->SetText(PurchaseManager::Instance().PriceText(offer));
  } else if (offer.CostType == ECostType::Ads) {
    imgPriceIcon->SetSprite(theme::kAdIcon);
    txPrice->SetText(Localize(Str::Free));
  } else {
    imgPriceIcon->SetSprite(ItemSprite(offer.Currency()));
    txPrice->SetNumber(offer.Cost);
    theme::SetButtonColor(*btBuy, theme::kBlue);
  }
}

void UIShopContent::OnReflashUI() {
  if (!shopDataJson) return;
  const int limit = shopDataJson->BuyCount;
  const int bought = BuysToday(shopDataJson->UID);
  // With a limit of 3, two buys leave the offer open and the third closes it; a limit of -1 never
  // closes it.
  isBuyAvailability = limit == kUnlimitedBuys || bought < limit;
  UIBuyCountReflash(bought, limit);

  for (const Ref<Node>& part : {btBuy, objDisable, objNotify}) SetShown(part, isBuyAvailability);
  SetShown(objBuyDisable, !isBuyAvailability);
  const ShopGoodsData* profile = FindBy(shopGoodsDataJsons, &ShopGoodsData::RewardType1, EItemClass::Profile);
  SetShown(objOwned, profile && Contains(User().userInfo.profilesIDs, profile->RewardType2));
  // This has to stay last, because it overrides the button and the owned mark set above. An
  // ad-free offer has no profile, so the line before has just hidden that mark.
  if (IsAdsShopItem()) ShowAdFreeTime();
}

void UIShopContent::UIBuyCountReflash(int myCount, int maxCount) {
  if (maxCount == kUnlimitedBuys) return SetTextOf(txBuyCount, "");
  const std::string pattern = shopDataJson->CostType == ECostType::Ads ? "{0}/{1}" : Localize(Str::PurchaseCount);
  // The count is capped for display: 4 buys of 3 read as 3 of 3.
  SetTextOf(txBuyCount, Format(pattern, std::min(myCount, maxCount), maxCount));
}

void UIShopContent::ShowAdFreeTime() {
  const DateTime end = User().userInfo.dtAdsRemove();
  const bool isForever = end.Year() >= kForeverYear;
  // Permanent and running exclude each other, so the owned mark and the time left do not show
  // together.
  const bool isRunning = AdsManager::IsAdsRemoved() && !isForever;
  SetShown(btBuy, !isForever);
  SetShown(objOwned, isForever);
  SetShown(objRemainingTime, isRunning);
  if (isRunning) SetTextOf(txRemainingTime, RemainingTimeText(end - User().nowTime()));
}

bool UIShopContent::IsAdsShopItem() const {
  return FindBy(shopGoodsDataJsons, &ShopGoodsData::RewardType1, EItemClass::AdsRemove);
}

void UIShopContent::OnClickBuy() {
  if (!shopDataJson) return;
  const ShopData& offer = *shopDataJson;
  // Ad-free offers are sorted out first, whatever they cost. Other paid offers open their question
  // even when sold out and pass that state along, while an ad starts only if a buy is still
  // possible.
  if (IsAdsShopItem()) {
    ShowPopup(PopupBoxType::PopupBoxShopBuyCheckNoAds,
              OnLayer(PopupCanvasType::Popup_Middle, PopupBoxShopBuyCheckNoAdsParam{.shopDataJson = offer}));
  } else if (offer.CostType != ECostType::Ads) {
    const PopupBoxShopBuyCheckParam question{.shopDataJson = offer, .isBuyAvailability = isBuyAvailability};
    ShowPopup(PopupBoxType::PopupBoxShopBuyCheck, OnLayer(PopupCanvasType::Popup_Top, question));
  } else if (isBuyAvailability && CheckHasGoods(offer.UID)) {
    // The offer is captured by copy, since the reference points into this cell, which may be gone
    // when the ad ends.
    AdsManager::Instance().ShowRewardedAd([offer] { OnAdBuyDone(offer); });
  }
}

}  // namespace zorvane
