/*
 * Runs a real-money purchase from the store's product list to the granted goods.
 * InitializePurchasing sends the product ids of the shop table to the store, which answers through
 * the listener methods; OnInitialized then opens the way for Purchase. A purchase ends in
 * ProcessPurchase or OnPurchaseFailed, and both release isBuying, the flag that keeps a second one
 * from starting.
 */
#include "startup/purchase_manager.h"

#include <algorithm>

#include "foundation/json_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/user_manager.h"
#include "platform/log.h"
#include "startup/shop_ledger.h"
#include "startup/stand_ins/house_store.h"

namespace zorvane {
namespace {

// An ad removal of more days than the one is for ever; one of fewer than the other is the short offer.
constexpr int kPermanentAboveDays = 10000;
constexpr int kShortBelowDays = 200;
constexpr double kPurchasePointsPerWon = 0.01;

StoreService& Store() { return HouseStore::Instance(); }

// Strictly more: 10000 days does not count as for ever, 10001 does.
bool RemovesAdsForEver(const ShopGoodsData& goods) {
  return goods.RewardType1 == EItemClass::AdsRemove && goods.RewardValue > kPermanentAboveDays;
}

}  // namespace

void PurchaseManager::InitializePurchasing() {
  // storeController is set only in OnInitialized, so after a failed start this method can be
  // called again and asks the store anew.
  if (storeController) return;
  purchaseShopJsons = RowsWhere(&ShopData::CostType, ECostType::Purchase);
  std::vector<std::string> productIds;
  for (const ShopData& offer : purchaseShopJsons) productIds.push_back(offer.ProductID);
  Store().Initialize(productIds, *this);
}

void PurchaseManager::Purchase(const std::string& productId) {
  const auto product = dicProducts.find(productId);
  if (!storeController || product == dicProducts.end() || isBuying) return;
  if (!product->second.availableToPurchase) return LogWarning("구매 실패!");
  // Set before the store is called: if the store answered within that call, setting it afterwards
  // would undo the release and block later purchases.
  isBuying = true;
  storeController->InitiatePurchase(productId);
}

std::string PurchaseManager::GetLocalizedPrice(const std::string& productId) const {
  const auto product = dicProducts.find(productId);
  return product == dicProducts.end() ? "" : product->second.localizedPrice;
}

std::string PurchaseManager::PriceText(const ShopData& offer) const {
  // An unknown product and one without a price text both come back empty, so one test covers both.
  const std::string price = GetLocalizedPrice(offer.ProductID);
  return price.empty() ? PriceInWon(offer) : price;
}

void PurchaseManager::OnInitialized(const std::vector<StoreProduct>& products) {
  storeController = &Store();
  // try_emplace keeps the first entry for an id; a repeated id does not replace it.
  for (const StoreProduct& product : products) dicProducts.try_emplace(product.id, product);
}

// storeController stays null, so Purchase does nothing and price texts fall back to won.
void PurchaseManager::OnInitializeFailed(const std::string& reason, const std::string& message) {
  LogWarning("초기화 실패 {0}{1}", reason, message.empty() ? "" : " 메시지 " + message);
}

// Grants by the offer's UID, which is found through the product id. The flag is released first, so
// that the early returns below cannot leave the manager stuck in a purchase.
void PurchaseManager::ProcessPurchase(const std::string& productId) {
  isBuying = false;
  const ShopData* offer = FindBy(purchaseShopJsons, &ShopData::ProductID, productId);
  if (!offer) return LogError("구매 했지만 Json에 없는 product!!");
  if (!CheckHasGoods(offer->UID)) return;

  GrantOffer(offer->UID);
  // One point per 100 won: an offer of 5000 won adds 50.
  User().SetCollectionValue(ECollectionType::Purchase, -1, -1, offer->Cost_KR * kPurchasePointsPerWon);
  // Saved before OnShopBuyDone fires, so listeners hear of a purchase that has already been handed
  // to the save.
  SaveAll();
  OnShopBuyDone.Fire(offer->UID);
  const std::vector<ShopGoodsData> goods = GoodsOf(offer->UID);
  if (std::any_of(goods.begin(), goods.end(), RemovesAdsForEver)) AnnounceShortAdRemoval();
  LogInfo("인앱 결제 구매 완료");
}

// So that its cell, too, stops offering what the player now has for good.
void PurchaseManager::AnnounceShortAdRemoval() {
  // Stops at the first ad removal of fewer than 200 days; with no such row nothing is fired.
  for (const ShopGoodsData& goods : Rows<ShopGoodsData>()) {
    if (goods.RewardType1 == EItemClass::AdsRemove && goods.RewardValue < kShortBelowDays)
      return OnShopBuyDone.Fire(goods.UID);
  }
}

void PurchaseManager::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
  isBuying = false;
  LogInfo("구매 실패 {0} 이유 {1}", productId, reason);
}

}  // namespace zorvane
