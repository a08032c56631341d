// The player's whole progress: one record for each save block, in ESaveData order. UserManager is one of these, and the
// cloud document is its JSON form.
#pragma once

#include "foundation/records/arcade_records.h"
#include "foundation/records/collection_records.h"
#include "foundation/records/event_records.h"
#include "foundation/records/hunt_records.h"
#include "foundation/records/shop_records.h"
#include "foundation/records/user_info.h"

namespace zorvane {

struct UserDataWrapper {
  PUserInfo userInfo{};
  PGamePackInfo gamePackInfo{};
  PWembelRunInfo wembelRunInfo{};
  PFindObjectInfo findObjectInfo{};
  PRSPInfo rspInfo{};
  PZiz007Info ziz007Info{};
  PLuloShopInfo luloShopInfo{};
  PEventData eventData{};
  PCollectionTypes collectionType{};
  PTazzelData tazzelData{};
  PPassData passData{};
  PShopInfos shopInfos{};
  PWemtrisInfo wemtrisInfo{};
  PWaitlistInfo waitlistInfo{};
  PCatchWembel catchWembel{};
  PBoltPassData boltPassData{};
  PPreviewEvents previewEvents{};
  PVudIvereInfo vudIvereInfo{};
  PEventNewYear eventNewYear{};
  RECORD_FIELDS(UserDataWrapper, userInfo, gamePackInfo, wembelRunInfo, findObjectInfo, rspInfo, ziz007Info,
                luloShopInfo, eventData, collectionType, tazzelData, passData, shopInfos, wemtrisInfo, waitlistInfo,
                catchWembel, boltPassData, previewEvents, vudIvereInfo, eventNewYear);
};

}  // namespace zorvane
