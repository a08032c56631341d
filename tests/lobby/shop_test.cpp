/*
 * Checks which offers the shop finds on sale, and that a purchase which would give nothing costs
 * nothing. The second test goes through the real popup, so the buy checks are registered and some
 * frames run before the click.
 */
#include "foundation/state_fixture.h"
#include "lobby/shop/buy_check.h"
#include "lobby/shop/shop_rules.h"

namespace zorvane {
namespace {

using ShopTest = StateTest;

TEST_F(ShopTest, AnOfferIsOnSaleWhenInUseAndNotTooNew) {
  JsonManager::Instance().SetJson<ShopData>({{.UID = 1, .IsUse = 1, .minVersion = "1.0.3"},
                                             {.UID = 2, .IsUse = 0, .minVersion = "1.0.0"},
                                             {.UID = 3, .IsUse = 1, .minVersion = ""}});
  // The game's version comes as a number, with "1.0.3" standing for 103: 102 is too old, 103 just
  // enough.
  EXPECT_FALSE(FindOfferOnSale(1, 102));
  EXPECT_TRUE(FindOfferOnSale(1, 103));
  EXPECT_FALSE(FindOfferOnSale(2, 110));
  // An empty minimum version keeps the offer off sale; it does not mean any version will do.
  EXPECT_FALSE(FindOfferOnSale(3, 110));
}

TEST_F(ShopTest, AnOfferWithoutGoodsTakesNoPrice) {
  RegisterBuyChecks();
  // Exactly the price, so a lack of money cannot be what stops the purchase.
  User().userInfo.diaCount = 50;
  const ShopData offer{.UID = 7, .CostType = static_cast<ECostType>(EItemClass::GameCash), .Cost = 50};
  ShowPopup(PopupBoxType::PopupBoxShopBuyCheck,
            PopupBoxShopBuyCheckParam{.shopDataJson = offer, .isBuyAvailability = true});
  RunFrames(3);
  FindInScene<PopupBoxShopBuyCheck>()->OnClickBuy();
  EXPECT_EQ(User().userInfo.diaCount, 50);
  EXPECT_TRUE(User().shopInfos.shopDatas.empty());
}

}  // namespace
}  // namespace zorvane
