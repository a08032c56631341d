// Sells the shop's real-money offers through the store, and grants what was bought.
#pragma once

#include <string>

#include "foundation/singleton.h"

namespace zorvane {

class PurchaseManager : public Singleton<PurchaseManager> {
 public:
  // An offer's UID, once it has been granted. The shop fires it for its currency and ad offers too.
  Subject<int> OnShopBuyDone;

  // Needs the shop table.
  void InitializePurchasing();
  // Ignored before the store is ready, for an unknown product and while another purchase runs.
  void Purchase(const std::string& productId);
  // Empty for an unknown product, and before the store is ready.
  std::string GetLocalizedPrice(const std::string& productId) const;
};

}  // namespace zorvane
