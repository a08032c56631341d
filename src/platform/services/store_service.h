// The platform's in-app store as the game sees it. Every product is consumable. Calls are made on the main thread and
// return at once; the listener is answered there later.
#pragma once

#include <string>
#include <vector>

namespace zorvane {

struct StoreProduct {
  std::string id;
  std::string localizedPrice;
  bool availableToPurchase = true;
};

class StoreListener {
 public:
  virtual ~StoreListener() = default;

  virtual void OnInitialized(const std::vector<StoreProduct>& products) = 0;
  virtual void OnInitializeFailed(const std::string& reason, const std::string& message) = 0;
  // The purchase is complete when this returns, and is not delivered again.
  virtual void ProcessPurchase(const std::string& productId) = 0;
  virtual void OnPurchaseFailed(const std::string& productId, const std::string& reason) = 0;
};

class StoreService {
 public:
  virtual ~StoreService() = default;

  // The listener must last as long as the service is in use.
  virtual void Initialize(const std::vector<std::string>& productIds, StoreListener& listener) = 0;
  virtual void InitiatePurchase(const std::string& productId) = 0;
};

}  // namespace zorvane
