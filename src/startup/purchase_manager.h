// Sells the shop's real-money offers through the store, and grants what was bought.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/singleton.h"
#include "foundation/tables/shop_tables.h"
#include "platform/services/store_service.h"

namespace zorvane {

class PurchaseManager : public Singleton<PurchaseManager>, public StoreListener {
 public:
  // An offer's UID, once it has been granted. The shop fires it for its currency and ad offers too.
  Subject<int> OnShopBuyDone;

  // Needs the shop table.
  void InitializePurchasing();
  // Ignored before the store is ready, for an unknown product and while another purchase runs.
  void Purchase(const std::string& productId);
  // Empty for an unknown product, and before the store is ready.
  std::string GetLocalizedPrice(const std::string& productId) const;
  // What a buy button shows: the store's price, or the price in won when the store gives none.
  std::string PriceText(const ShopData& offer) const;

  void OnInitialized(const std::vector<StoreProduct>& products) override;
  void OnInitializeFailed(const std::string& reason, const std::string& message) override;
  void ProcessPurchase(const std::string& productId) override;
  void OnPurchaseFailed(const std::string& productId, const std::string& reason) override;

 private:
  void AnnounceShortAdRemoval();

  StoreService* storeController = nullptr;  // once it is ready
  std::vector<ShopData> purchaseShopJsons;
  std::map<std::string, StoreProduct> dicProducts;
  bool isBuying = false;
};

}  // namespace zorvane
