/*
 * Decides which offers are on sale and finishes the buys that were paid with a currency or an ad.
 * Screens ask FindOfferOnSale while they fill their cells, and a paid offer goes through
 * CompleteBuy, which ends by firing the event that cells and screens redraw on.
 */
#include "lobby/shop/shop_rules.h"

#include "foundation/json_manager.h"
#include "foundation/save/save_manager.h"
#include "startup/backend_manager.h"
#include "startup/purchase_manager.h"
#include "startup/shop_ledger.h"
#include "startup/version_number.h"
#include "strings/shop.h"

namespace zorvane {
namespace {

void ReportBuy(int uid) {
  using enum EAnalyticsLogEvent;
  BackendManager& backend = BackendManager::Instance();
  if (uid == kEnergyAdOffer) backend.LogAnalyticsEvent(ad_mk_energ);
  if (uid == kCoinAdOffer) backend.LogAnalyticsEvent(ad_mk_coin);
  if (uid == kVoltAdOffer) backend.LogAnalyticsEvent(ad_mk_volt);
  if (uid < kFirstProfileOffer || uid > kLastProfileOffer) return;
  // The list is held in a local because profile points into it.
  const std::vector<ShopGoodsData> goods = GoodsOf(uid);
  if (const ShopGoodsData* profile = FindBy(goods, &ShopGoodsData::RewardType1, EItemClass::Profile)) {
    backend.LogAnalyticsEvent(Format("{0}{1}", EventName(shop_coupon_profile_buy), profile->RewardType2));
  }
}

}  // namespace

bool IsVersionCheck(std::string_view shopVersion, int iClientVersion) {
  const std::optional<int> needed = ParseVersion(shopVersion);
  return needed && *needed <= iClientVersion;
}

const ShopData* FindOfferOnSale(int uid, int iClientVersion) {
  for (const ShopData& offer : Rows<ShopData>()) {
    if (offer.UID == uid && offer.IsUse == 1 && IsVersionCheck(offer.minVersion, iClientVersion)) return &offer;
  }
  return nullptr;
}

// Smaller units are cut and not rounded: 1 d 6 h 50 min reads as 1 d 6 h, and less than a minute
// gives 0 minutes.
std::string RemainingTimeText(TimeSpan left) {
  if (left.Days() > 0) return Localize(Str::DaysHoursLeft, left.Days(), left.Hours());
  if (left.Hours() > 0) return Localize(Str::HoursMinutesLeft, left.Hours(), left.Minutes());
  return Localize(Str::MinutesLeft, left.Minutes());
}

// The order matters: the saves have to include the grant, and the event comes last because its
// listeners read the new buy counts.
void CompleteBuy(const ShopData& offer) {
  GrantOffer(offer.UID);
  for (const ESaveData block :
       {ESaveData::UserInfo, ESaveData::FindObjectInfo, ESaveData::PassData, ESaveData::ShopInfos})
    Save(block);
  ReportBuy(offer.UID);
  PurchaseManager::Instance().OnShopBuyDone.Fire(offer.UID);
}

}  // namespace zorvane
