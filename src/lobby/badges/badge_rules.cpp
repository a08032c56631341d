/*
 * Turns each kind of badge into a yes or no through IsBadgeDue, which picks the rule for the kind
 * and stores no answer itself. Several rules put one question to a whole table through AnyRow, and
 * so stop at the first row that counts. The two passes share one rule over differently typed rows.
 * The mission and season pass rules can change the player's records while they answer.
 */
#include "lobby/badges/badge_rules.h"

#include <algorithm>
#include <vector>

#include "foundation/json_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/tables/event_tables.h"
#include "foundation/tables/hunt_tables.h"
#include "foundation/tables/lobby_tables.h"
#include "foundation/tables/shop_tables.h"
#include "foundation/user_manager.h"
#include "lobby/album/collection.h"

namespace zorvane {
namespace {

// Rows is called twice, so it must hand out the same stored table both times, or the two iterators
// would not belong together. An empty table gives false.
template <class Row, class Test>
bool AnyRow(Test test) {
  return std::any_of(Rows<Row>().begin(), Rows<Row>().end(), test);
}

bool HasMissionToClaim() {
  const int chapter = User().userInfo.currentChapter;
  std::vector<PTazzelChapterData>& records = User().tazzelData.tazzelChapterDatas;
  if (!FindBy(records, &PTazzelChapterData::iChapter, chapter)) Save(ESaveData::TazzelData);
  const std::vector<int>& claimed = FindOrAdd(records, &PTazzelChapterData::iChapter, chapter).iRewardIDs;
  return AnyRow<Event_TazzelMission>([&](const Event_TazzelMission& mission) {
    return mission.Chapter == chapter && !Contains(claimed, mission.MissionID) &&
           MissionProgress(mission) >= mission.FindCount;
  });
}

bool IsFreeOfferLeft(const ShopData& offer) {
  if (offer.CostType != ECostType::Ads || offer.ShopTab != EShopTab::Goods) return false;
  const PShopData* bought = FindBy(User().shopInfos.shopDatas, &PShopData::UID, offer.UID);
  // A purchase from an earlier day no longer counts, whatever its buyCount. With BuyCount 2 and
  // two taken today nothing is left; the next day the same record leaves the offer open again.
  return !bought || !User().IsToday(bought->dtDtBuyTime()) || bought->buyCount < offer.BuyCount;
}

// The levels are taken in table order, up to the first that is not reached. Both passes keep the same fields.
template <class Record, class Row>
bool HasPassRewardToClaim(const Record& pass, const std::vector<Row>& steps) {
  const double energyUsed = User().GetCollectionValue({ECollectionType::Energy}) - pass.dFOStartValueEnergy;
  for (const Row& step : steps) {
    // The steps must be in rising order of UseEnergy, as nothing after the first one out of reach
    // is looked at. With steps at 100, 200 and 300 and 250 used since the pass began, the first
    // two are checked and the third ends the search.
    if (step.UseEnergy > energyUsed) return false;
    if (!Contains(pass.getRewardFrees, step.Level)) return true;
    if (pass.isPaid && !Contains(pass.getRewardPaids, step.Level)) return true;
  }
  return false;
}

bool HasSeasonPassRewardToClaim() {
  PPassData& pass = User().passData;
  // Has to run first, as a new season changes the pass id that picks the rows below.
  pass.CheckPassAndReflash();
  return HasPassRewardToClaim(pass, RowsWhere(&Event_FOPassReward::FOPassID, pass.iFOPassID));
}

// The find event's chapters never have a repeat quest, so they would keep the dot lit for ever.
bool IsEventQuestWaiting(const FO_QuestData& row) {
  const bool isCopAndThief =
      row.ChapterID >= ToInt(EFindObjectChapterType::Event) && row.ChapterID < ToInt(EFindObjectChapterType::NewYear);
  return isCopAndThief && IsEventChapterWaiting(row.ChapterID);
}

}  // namespace

bool IsBadgeDue(ENotifyType type) {
  switch (type) {
    case ENotifyType::Event_Attend:
      return !User().IsToday(User().eventData.dtDtAttendTime());
    case ENotifyType::Event_TazzelMission:
      return HasMissionToClaim();
    case ENotifyType::Mail:
      return AnyRow<MailData>(IsMailWaiting);
    case ENotifyType::Shop:
      return AnyRow<ShopData>(IsFreeOfferLeft);
    case ENotifyType::Event_SeasonPass:
      return HasSeasonPassRewardToClaim();
    case ENotifyType::Event_VoltPass:
      return HasPassRewardToClaim(User().boltPassData, Rows<Event_BoltPassReward>());
    case ENotifyType::Profile:
      return !User().userInfo.profileRedDots.empty();
    case ENotifyType::Frame:
      return !User().userInfo.frameRedDots.empty();
    case ENotifyType::NewYearEvent:
      return AnyRow<FO_QuestData>(IsEventQuestWaiting);
    case ENotifyType::None:
    case ENotifyType::Event_WembelRunPreview:
    case ENotifyType::Shop_Coupon:
      break;
  }
  return false;
}

// The flag stays false until the stamp list's first visit, so the dot is lit until then even if
// nothing waits.
bool IsAlbumBadgeDue() {
  return !User().userInfo.isStampfirstAlram || Collection::Of(EAlbumType::Puzzle).HasWaiting() ||
         Collection::Of(EAlbumType::Recipe).HasWaiting() || Collection::Of(EAlbumType::Stamp).HasWaiting();
}

bool IsEventChapterWaiting(int chapter) {
  const auto quests = Where(User().findObjectInfo.repeatQuests, &PFindRepeatQuest::chapterID, chapter);
  const auto isOpen = [](const PFindRepeatQuest& quest) { return quest.dtQuestOpenTime() <= User().nowTime(); };
  return quests.empty() || std::any_of(quests.begin(), quests.end(), isOpen);
}

// Mail still counts at the exact start and end times.
bool IsMailWaiting(const MailData& mail) {
  const DateTime now = User().nowTime();
  return mail.dtStartDate() <= now && now <= mail.dtEndDate() && !Contains(User().userInfo.getMailCount, mail.MailUID);
}

// The quests' values are added as doubles and any fraction is dropped once, from the total. A
// mission without quests gives 0.
int MissionProgress(const Event_TazzelMission& mission) {
  double found = 0;
  for (const int quest : mission.iFOQuestIDs()) {
    found += User().GetCollectionValue({ECollectionType::FindObject, mission.FindObjectID, quest});
  }
  return static_cast<int>(found);
}

}  // namespace zorvane
