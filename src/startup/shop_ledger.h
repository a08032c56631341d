// What is the same for every offer, however it is paid for: its name, picture and goods, and the count of today's buys.
#pragma once

#include <string>
#include <vector>

#include "engine/draw/sprite.h"
#include "foundation/tables/shop_tables.h"

namespace zorvane {

// Empty for an offer without a name.
std::string OfferTitle(const ShopData& offer);
// The drawing "Shop/Offer_<UID>", or else the picture of its first goods.
Sprite OfferPicture(int uid);
std::string PriceInWon(const ShopData& offer);

std::vector<ShopGoodsData> GoodsOf(int uid);
// Logs an error when it has none. Ask before taking the price.
bool CheckHasGoods(int uid);

// On the calendar day of the game clock.
int BuysToday(int uid);
// Grants the goods and counts the buy. The caller saves and announces it.
void GrantOffer(int uid);

}  // namespace zorvane
