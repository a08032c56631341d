/*
 * Confirms an offer and starts its payment. Store offers go to PurchaseManager, while offers for
 * cash or coupons take the price from the player's balance here and complete the buy at once. Both
 * popups learn of a finished buy through OnShopBuyDone and react only to the UID of their own
 * offer. The general popup then plays a timed sequence, in which the goods arrive, their counters
 * are refreshed and the popup closes; the one for removing ads closes directly.
 */
#include "lobby/shop/buy_check.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/data_manager.h"
#include "foundation/localize.h"
#include "foundation/popup/params/dialog_params.h"
#include "foundation/save/save_manager.h"
#include "foundation/sprite_manager.h"
#include "foundation/user_manager.h"
#include "foundation/widgets/rows.h"
#include "lobby/shop/shop_rules.h"
#include "platform/log.h"
#include "startup/backend_manager.h"
#include "startup/purchase_manager.h"
#include "startup/shop_ledger.h"
#include "strings/common.h"
#include "strings/shop.h"

namespace zorvane {
namespace {

// Seconds from the buy.
constexpr double kGoodsArrive = 1.4;
// The order of the three times matters: the counters are refreshed 0.3 after the goods arrive, and
// the popup stays another 0.5 so that the new counts can be seen.
constexpr double kCountersSettle = 1.7;
constexpr double kPopupCloses = 2.2;

constexpr const char* kPurchaseSound = "SFX/Common/Common_SFX_Purchase";

// Turns every "<color=#RRGGBB>" cyan.
std::string WithCyanHighlights(std::string text) {
  constexpr std::string_view kOpening = "<color=#";
  constexpr std::string_view kCyan = "00ffff";
  // "<color=#ff8800>" becomes "<color=#00ffff>", while a tag with three or eight digits stays as
  // it is. The position moves past each opening before the next search, so the loop ends. If only
  // hex digits follow, end is npos, the first test fails and text[end] is not read.
  for (size_t at = text.find(kOpening); at != std::string::npos; at = text.find(kOpening, at)) {
    at += kOpening.size();
    const size_t end = text.find_first_not_of("0123456789abcdefABCDEF", at);
    if (end == at + kCyan.size() && text[end] == '>') text.replace(at, kCyan.size(), kCyan);
  }
  return text;
}

}  // namespace

void PopupBoxShopBuyCheck::Start() {
  // Buys of other offers are reported here too, hence the comparison.
  PurchaseManager::Instance().OnShopBuyDone.Subscribe(this, [this](int uid) {
    if (uid == param.shopDataJson.UID) OnBought();
  });
  txName->SetText(OfferTitle(param.shopDataJson));
  imgOffer->SetSprite(OfferPicture(param.shopDataJson.UID));
  ShowPrice();
  ShowGoods();
}

void PopupBoxShopBuyCheck::ShowPrice() {
  const ShopData& offer = param.shopDataJson;
  const bool isStoreOffer = offer.CostType == ECostType::Purchase;
  imgAsset->SetActive(!isStoreOffer);
  objRefundRequest->SetActive(isStoreOffer);
  // A store price comes as finished text. Returning here leaves uITopGroupUseItem empty, as no
  // counter of the player's pays for the offer.
  if (isStoreOffer) return txPrice->SetText(PurchaseManager::Instance().PriceText(offer));

  imgAsset->SetSprite(ItemSprite(offer.Currency()));
  txPrice->SetNumber(offer.Cost);
  uITopGroupUseItem = FindCounter(offer.Currency(), -1);
  if (uITopGroupUseItem) uITopGroupUseItem->OnReflashCount();
}

void PopupBoxShopBuyCheck::ShowGoods() {
  shopGoodsDatas = GoodsOf(param.shopDataJson.UID);
  for (const ShopGoodsData& goods : shopGoodsDatas) {
    auto& widget = AddRow<UIEventGetRewardGroup>(*transRewardtGridGroup, EventRewardView());
    // Class and ID must both match. An ID without a counter yields an empty reference, which is
    // still stored to keep the list in step with the widgets, so later users have to test it.
    const Ref<UITopGroupGetReward> counter = FindCounter(goods.RewardType1, goods.RewardType2);
    widget.InitData(goods.RewardType1, goods.RewardType2, goods.RewardValue, counter);
    lGetRewards.push_back(widget);
    uiTopGroupGetItems.push_back(counter);
  }
}

Ref<UITopGroupGetReward> PopupBoxShopBuyCheck::FindCounter(EItemClass itemClass, int itemID) const {
  for (const Ref<UITopGroupGetReward>& counter : uiTopGroupGetRewards) {
    if (counter->eItemClass == itemClass && counter->itemID == itemID) return counter;
  }
  return {};
}

void PopupBoxShopBuyCheck::OnClickBuy() {
  LogDebug("OnClickBuy");
  const ShopData& offer = param.shopDataJson;
  if (!param.isBuyAvailability || !CheckHasGoods(offer.UID)) return;

  PUserInfo& info = User().userInfo;
  // Nothing is taken from a balance for a store offer, and the popup waits for OnShopBuyDone. In
  // the other branches CompleteBuy runs only after TakePrice has succeeded.
  if (offer.CostType == ECostType::Purchase) {
    PurchaseManager::Instance().Purchase(offer.ProductID);
  } else if (offer.Currency() == EItemClass::GameCash) {
    if (!TakePrice(info.diaCount, ECollectionType::GameCash, Str::NotEnoughCash)) return;
    BackendManager::Instance().LogAnalyticsEvent(Format("nubb_buy_uid{0}", offer.UID));
    CompleteBuy(offer);
  } else if (offer.Currency() == EItemClass::GameCoupon) {
    if (TakePrice(info.gameCoupon, ECollectionType::Coupon, Str::NotEnoughCoupons)) CompleteBuy(offer);
  }
}

// The balance is a reference into the user info, so the subtraction changes the player's own
// count. A balance equal to the cost is enough: 100 pays for 100 and leaves 0, while 99 is refused
// with nothing changed or saved.
bool PopupBoxShopBuyCheck::TakePrice(int& balance, ECollectionType spentCounter, StringId notEnough) {
  const ShopData& offer = param.shopDataJson;
  if (balance < offer.Cost) {
    AudioManager::Instance().PlaySFX("SFX/Default/Common_Denied");
    ShowNotice(Localize(notEnough));
    return false;
  }
  balance -= offer.Cost;
  User().SetCollectionValue(spentCounter, -1, -1, offer.Cost);
  Save(ESaveData::UserInfo);
  Save(ESaveData::CollectionType);
  // Fired once the balance is lowered, so listeners read the new count.
  DataManager::Instance().OnReflashRewardCount.Fire(offer.Currency());
  return true;
}

void PopupBoxShopBuyCheck::OnBought() {
  AudioManager::Instance().PlaySFX(kPurchaseSound);
  const int uid = param.shopDataJson.UID;
  // Both ends of the range belong to the profile offers. These get a notice and close at once,
  // without the flight of goods to counters.
  if (uid < kFirstProfileOffer || uid > kLastProfileOffer) return _OnBuyDoneEffect();
  ShowNotice(Localize(Str::ProfileOfferBought), PopupCanvasType::Popup_Middle);
  Dismiss();
}

void PopupBoxShopBuyCheck::_OnBuyDoneEffect() {
  // The first call sets isBuy and later ones return here, so a repeated report for the same offer
  // does not start the timers again.
  if (std::exchange(isBuy, true)) return;
  objGroup->Hide();
  objBought->Show();
  for (const Ref<UIEventGetRewardGroup>& widget : lGetRewards) widget->OnEffectOn();
  // The price is already gone, so its counter changes now, while the counters of the goods wait
  // for the goods to arrive.
  if (uITopGroupUseItem) uITopGroupUseItem->OnReflashCount();

  AfterReal(kGoodsArrive, [this] {
    for (const ShopGoodsData& goods : shopGoodsDatas) {
      AudioManager::Instance().OnSFXGetSound(goods.RewardType1, goods.RewardType2);
      DataManager::Instance().OnReflashRewardCount.Fire(goods.RewardType1);
    }
  });
  AfterReal(kCountersSettle, [this] {
    for (const Ref<UITopGroupGetReward>& counter : uiTopGroupGetItems) {
      if (counter) counter->OnReflashCount();
    }
  });
  AfterReal(kPopupCloses, [this] { Dismiss(); });
}

void PopupBoxShopBuyCheckNoAds::Start() {
  const ShopData& offer = param.shopDataJson;
  PurchaseManager::Instance().OnShopBuyDone.Subscribe(this, [this](int uid) {
    if (uid != param.shopDataJson.UID) return;
    AudioManager::Instance().PlaySFX(kPurchaseSound);
    Dismiss();
  });
  txPrice->SetText(PurchaseManager::Instance().PriceText(offer));
  txTitle->SetText(WithCyanHighlights(OfferTitle(offer)));
  // Both sprites are set by the view, which has to run before this.
  imgAdsDeco->SetSprite(offer.UID == kNoAdsForeverOffer ? sptAdsForever : sptAds30);
  // The first goods that are not the ad removal are the bonus, and the return stops at them. An
  // offer without a bonus leaves the count empty.
  for (const ShopGoodsData& goods : GoodsOf(offer.UID)) {
    if (goods.RewardType1 != EItemClass::AdsRemove) return txCount->SetNumber(goods.RewardValue);
  }
}

// The popup stays open after the tap and closes only when OnShopBuyDone reports this offer.
void PopupBoxShopBuyCheckNoAds::OnClickBuy() { PurchaseManager::Instance().Purchase(param.shopDataJson.ProductID); }

}  // namespace zorvane
