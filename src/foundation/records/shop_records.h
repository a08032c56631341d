// The save records of the shop and of the side-game shop character.
#pragma once

#include <string>
#include <vector>

#include "foundation/records/stored_date.h"
#include "platform/record/record.h"

namespace zorvane {

struct PShopData {
  int UID = -1;
  int buyCount = 0;  // on the day of the last purchase
  std::string strDtBuyTime = kNeverText;
  RECORD_FIELDS(PShopData, UID, buyCount, strDtBuyTime);

  DATE_PROPERTY(dtDtBuyTime, strDtBuyTime);
};

struct PShopInfos {
  std::vector<PShopData> shopDatas;
  RECORD_FIELDS(PShopInfos, shopDatas);
};

// The shop character's next visit to a chapter.
struct PLuloShopData {
  int chapterID = 0;
  std::string strDtGetTime = kNeverText;  // when it is ready
  int gameID = 0;
  int rewardID = -1;  // a row of Lulo_RewardData
  RECORD_FIELDS(PLuloShopData, chapterID, strDtGetTime, gameID, rewardID);

  DATE_PROPERTY(dtGetTime, strDtGetTime);
};

struct PLuloShopGameData {
  int gameID = 0;
  int iLevel = 2;  // difficulty, 1 to 3
  RECORD_FIELDS(PLuloShopGameData, gameID, iLevel);
};

struct PLuloShopInfo {
  std::vector<PLuloShopData> luloShopDatas;
  std::vector<PLuloShopGameData> luloShopGameData;
  std::vector<int> luloShopFirstOpen;  // chapters whose first visit has been issued
  bool isPopupOn = false;              // the character's offer is showing
  int adsCount = 0;                    // ads watched today to shorten waits
  std::string strDtAdsTime = kNeverText;
  RECORD_FIELDS(PLuloShopInfo, luloShopDatas, luloShopGameData, luloShopFirstOpen, isPopupOn, adsCount, strDtAdsTime);

  DATE_PROPERTY(dtAdsTime, strDtAdsTime);
};

}  // namespace zorvane
