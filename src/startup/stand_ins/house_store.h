// The stand-in for the platform's store. It sells whatever the offer table prices in won, behind a sheet that says
// that no money is charged. Like a real store it cannot start without the network, and its sheet pays with one of two
// test cards, of which one is always declined.
#pragma once

#include "engine/draw/text.h"
#include "foundation/singleton.h"
#include "platform/services/store_service.h"

namespace zorvane {

class HouseStore : public Singleton<HouseStore>, public StoreService {
 public:
  void Initialize(const std::vector<std::string>& productIds, StoreListener& newListener) override;
  void InitiatePurchase(const std::string& productId) override;

  void OnClickCard();
  void OnClickPay();
  void OnClickCancel();

  Ref<Text> txCard;
  Ref<Node> objPayment;  // the card and the buy button
  Ref<Node> txDeclined;

 private:
  void Close(const std::string& failure);

  StoreListener* listener = nullptr;
  std::string openProductId;
  Ref<Node> sheet;
  bool isCardDeclined = false;
  bool wasDeclined = false;
};

}  // namespace zorvane
