// What the records do by themselves, without the hub or the tables. A list that a file lacks needs no repair: it loads
// with its new-record value.
#include <initializer_list>

#include "foundation/records/event_records.h"
#include "foundation/records/hunt_records.h"
#include "foundation/records/user_info.h"

namespace zorvane {
namespace {

void RepairDates(std::initializer_list<std::string*> dates) {
  for (std::string* date : dates) {
    if (date->empty()) *date = kNeverText;
  }
}

}  // namespace

void PUserInfo::InitAfterLoad() {
  if (currentChapter == 0) currentChapter = 1;
  if (level == 0) level = 1;
  RepairDates({&strDtLastGetGameCoin, &strDtLastGetEnergy, &strDtAdsRemove, &strDtRewardGroupEnergy,
               &strDtRewardMailEnergy, &strDtSaveTime, &strDtRewardBallonAds, &strDtRewardBallonAdsInit});
}

void PEventData::InitAfterLoad() {
  if (iAttendance == 0) iAttendance = 1;
  RepairDates({&strDtAttendTime, &strDtTimeGod});
}

void PCatchWembel::InitAfterLoad() { RepairDates({&strDtLastBoltShop}); }

void PPreviewEvents::InitAfterLoad() { RepairDates({&strDtInitTime, &strDtzimzamGameOpenEventGetTime}); }

int* PFindObjectInfo::ToolCount(int tool) {
  int* const counts[] = {&foItem1, &foItem2, &foItem3, &foItem4};
  return tool >= 1 && tool <= std::ssize(counts) ? counts[tool - 1] : nullptr;
}

}  // namespace zorvane
