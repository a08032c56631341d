// The rules of the shop that need no screen: which offers show, and the end of a buy that did not go through the store.
#pragma once

#include <string>
#include <string_view>

#include "foundation/tables/shop_tables.h"
#include "platform/date_time.h"

namespace zorvane {

inline constexpr int kNoOffer = -1;
inline constexpr int kUnlimitedBuys = -1;

// The offers that the code knows by their id.
inline constexpr int kNoAdsForeverOffer = 27;
inline constexpr int kEnergyAdOffer = 34;
inline constexpr int kCoinAdOffer = 35;
inline constexpr int kVoltAdOffer = 36;
inline constexpr int kFirstProfileOffer = 93;
inline constexpr int kLastProfileOffer = 98;

// False also when `shopVersion` is no version.
bool IsVersionCheck(std::string_view shopVersion, int iClientVersion);
// The first row of that id that is in use and not too new for this version of the game, or null.
const ShopData* FindOfferOnSale(int uid, int iClientVersion);

// In its two largest units: "1d 6h left".
std::string RemainingTimeText(TimeSpan left);

// Grants, counts, saves, reports and announces an offer that has been paid for with a currency or an ad.
void CompleteBuy(const ShopData& offer);

}  // namespace zorvane
