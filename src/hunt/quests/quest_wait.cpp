/*
 * Finds when a wait ends and moves that moment earlier in return for clocks or ads. A QuestWait
 * holds only the quest's id or the visit's chapter and looks its record up at each call, so a copy
 * can outlast changes to the records. Both ways of paying go through MoveEarlier, which changes
 * the record without saving it; the callers then book the cost and save. BeginAd belongs before
 * the ad and RewardAd after it.
 */
#include "hunt/quests/quest_wait.h"

#include <algorithm>

#include "foundation/data_manager.h"
#include "foundation/json_manager.h"
#include "foundation/quests/quest_records.h"
#include "foundation/save/save_manager.h"
#include "foundation/user_manager.h"
#include "platform/log.h"

namespace zorvane {
namespace {

constexpr int kVisitAdsPerDay = 3;
constexpr int kTryOutAdsPerDay = 6;

PLuloShopData* PendingVisit(int chapter) {
  return FindBy(User().luloShopInfo.luloShopDatas, &PLuloShopData::chapterID, chapter);
}

}  // namespace

std::optional<DateTime> QuestWait::End() const {
  if (IsVisit()) {
    if (const PLuloShopData* visit = PendingVisit(chapter)) return visit->dtGetTime();
  } else if (const PFindRepeatQuest* slot = RepeatSlot(*questId)) {
    return slot->dtQuestOpenTime();
  }
  return std::nullopt;
}

TimeSpan QuestWait::Remaining() const {
  // One reading of the time serves both places, and a missing or past end counts as now, so the
  // result is never negative.
  const DateTime now = User().nowTime();
  return std::max(End().value_or(now), now) - now;
}

int QuestWait::ClocksNeeded() const {
  // Rounds up: 61 minutes need 3 clocks and 60 need 2. Seconds are cut off first, so 90m 40s needs
  // 3 and leaves 40 seconds.
  return (static_cast<int>(Remaining().TotalMinutes()) + kStepMinutes - 1) / kStepMinutes;
}

bool QuestWait::MoveEarlier(int steps) const {
  const std::optional<DateTime> end = End();
  if (!end) {
    LogDebug(IsVisit() ? "룰로매점 퀘를 찾을 수 없습니다." : "반복 퀘를 찾을 수 없습니다.");
    return false;
  }
  const DateTime earlier = end->AddMinutes(-steps * kStepMinutes);
  if (IsVisit()) {
    PendingVisit(chapter)->dtGetTime(earlier);
  } else {
    RepeatSlot(*questId)->dtQuestOpenTime(earlier);
  }
  return true;
}

bool QuestWait::UseClocks() const {
  // Counted before the move, which leaves less than a minute to count; moved before paying, so a
  // missing record costs nothing.
  const int clocks = ClocksNeeded();
  if (!MoveEarlier(clocks)) return false;
  User().userInfo.timeResetItem -= clocks;
  User().SetCollectionValue(ECollectionType::TimeResetItem, -1, -1, clocks);
  DataManager::Instance().OnReflashRewardCount.Fire(EItemClass::TimeResetItem);
  AnnounceToEvent();
  using enum ESaveData;
  for (const ESaveData block : {UserInfo, FindObjectInfo, CollectionType, LuloShopInfo}) Save(block);
  return true;
}

bool QuestWait::IsTryOut() const { return questId && *questId >= kFirstTryOutQuest; }

bool QuestWait::CanWatchAd() const {
  if (!End()) return false;
  if (IsVisit()) return User().luloShopInfo.adsCount < kVisitAdsPerDay;
  // Try-out quests share one limit, and then face the limit of their own slot as well.
  if (IsTryOut() && User().findObjectInfo.adsCount >= kTryOutAdsPerDay) return false;
  return RepeatSlot(*questId)->adsCount < FirstRow<FO_ConstValue>().RepeatTimeAdsCount;
}

bool QuestWait::BeginAd() const {
  if (!CanWatchAd()) return false;
  AnnounceToEvent();
  return true;
}

bool QuestWait::RewardAd() const {
  if (!MoveEarlier(1)) return false;
  if (IsVisit()) {
    ++User().luloShopInfo.adsCount;
    Save(ESaveData::LuloShopInfo);
    return true;
  }
  ++RepeatSlot(*questId)->adsCount;
  if (IsTryOut()) ++User().findObjectInfo.adsCount;
  Save(ESaveData::FindObjectInfo);
  return true;
}

void QuestWait::AnnounceToEvent() const {
  // The callers have made sure by now that the slot exists.
  if (!IsVisit() && RepeatSlot(*questId)->chapterID >= ToInt(EFindObjectChapterType::Event)) {
    User().OnNewYearRepeatQuestClockUse.Fire();
  }
}

std::string WaitText(TimeSpan wait) {
  if (wait.Hours() > 0) return Format("{0:00}h {1:00}m", wait.Hours(), wait.Minutes());
  if (wait.Minutes() > 0) return Format("{0:00}m {1:00}s", wait.Minutes(), wait.Seconds());
  return Format("{0:00}s", wait.Seconds());
}

}  // namespace zorvane
