// The stand-in for the platform's store. It sells whatever the offer table prices in won, behind a sheet that says
// that no money is charged.
#pragma once

#include "foundation/singleton.h"
#include "platform/services/store_service.h"

namespace zorvane {

class HouseStore : public Singleton<HouseStore>, public StoreService {
 public:
  void Initialize(const std::vector<std::string>& productIds, StoreListener& newListener) override;
  void InitiatePurchase(const std::string& productId) override;

  void OnClickPay();
  void OnClickCancel();

 private:
  StoreListener* listener = nullptr;
  std::string openProductId;
  Ref<Node> sheet;
};

}  // namespace zorvane
