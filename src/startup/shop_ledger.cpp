/*
 * Looks up what an offer is called, shows and contains, and keeps the player's count of buys per
 * offer, which starts again on a new day.
 */
#include "startup/shop_ledger.h"

#include "foundation/data_manager.h"
#include "foundation/json_manager.h"
#include "foundation/sprite_manager.h"
#include "foundation/user_manager.h"
#include "platform/log.h"

namespace zorvane {

std::string OfferTitle(const ShopData& offer) { return offer.Title == 0 ? "" : Localize(StringId{offer.Title}); }

Sprite OfferPicture(int uid) {
  if (const Sprite drawing = Sprite::Find(Format("Shop/Offer_{0}", uid))) return drawing;
  const ShopGoodsData* first = FindRow(&ShopGoodsData::UID, uid);
  return first ? ItemSprite(first->RewardType1, first->RewardType2) : Sprite();
}

std::string PriceInWon(const ShopData& offer) { return Format("₩{0:#,##0}", offer.Cost_KR); }

std::vector<ShopGoodsData> GoodsOf(int uid) { return RowsWhere(&ShopGoodsData::UID, uid); }

// GrantOffer does not repeat this check: for an offer without goods it would grant nothing and
// still count the buy.
bool CheckHasGoods(int uid) {
  if (FindRow(&ShopGoodsData::UID, uid)) return true;
  LogError("구매 했지만 GoodsDatas Json에 없는 product!!");
  return false;
}

int BuysToday(int uid) {
  const PShopData* bought = FindBy(User().shopInfos.shopDatas, &PShopData::UID, uid);
  return bought && User().IsToday(bought->dtDtBuyTime()) ? bought->buyCount : 0;
}

void GrantOffer(int uid) {
  for (const ShopGoodsData& goods : GoodsOf(uid)) DataManager::Instance().SaveRewardItem(ToReward(goods));
  // Read before the time is overwritten below, or an old count would pass for today's. After three
  // buys yesterday, BuysToday gives 0 and the new count is 1, not 4.
  const int buys = BuysToday(uid) + 1;
  PShopData& bought = FindOrAdd(User().shopInfos.shopDatas, &PShopData::UID, uid);
  bought.buyCount = buys;
  bought.dtDtBuyTime(User().nowTime());
}

}  // namespace zorvane
