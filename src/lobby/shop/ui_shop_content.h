// The cell that shows one offer and runs its buy button. It comes in three looks, and each has only the fields it
// needs.
#pragma once

#include <optional>
#include <vector>

#include "foundation/tables/shop_tables.h"
#include "foundation/theme/theme.h"

namespace zorvane {

class UIShopContent : public Component {
 public:
  // Hides the cell when the offer is chained to one that has not been bought today.
  void InitData(const ShopData& offer);
  void OnReflashUI();
  bool IsAdsShopItem() const;
  void OnClickBuy();

  void Awake() override;

  int shopUID = -1;
  Ref<Text> txShopName;
  Ref<Text> txItemCount;
  Ref<Node> btBuy;
  Ref<Node> objBuyDisable;  // shown when it cannot be bought
  Ref<Image> imgPriceIcon;
  Ref<Text> txPrice;
  Ref<Node> objDisable;  // shown when it can
  Ref<Text> txBuyCount;
  Ref<Node> objRemainingTime;
  Ref<Text> txRemainingTime;
  Ref<Node> objNotify;
  Ref<Node> objOwned;  // shown when its profile picture, or the end of all ads, is the player's already
  std::optional<ShopData> shopDataJson;

 private:
  void ShowPrice();
  void UIBuyCountReflash(int myCount, int maxCount);
  void ShowAdFreeTime();

  std::vector<ShopGoodsData> shopGoodsDataJsons;
  bool isBuyAvailability = false;
};

// A white card for a grid.
ui::View OfferTileView(int uid);
// A wide, coloured card that lists its goods. The sticker is optional.
ui::View OfferBundleView(int uid, Color color, theme::Caption sticker = {});
// A small picture with its price, for the edge of a play scene. Fill it with InitData.
ui::View OfferBadgeView(int uid);

}  // namespace zorvane
