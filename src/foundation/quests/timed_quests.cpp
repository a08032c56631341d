// The quest service's timed work: the characters' repeat quests and the shop character's visits.
#include <algorithm>

#include "engine/core/random.h"
#include "foundation/data_manager.h"
#include "foundation/json_manager.h"
#include "foundation/quests/fo_manager.h"
#include "foundation/quests/quest_records.h"
#include "foundation/save/save_manager.h"
#include "foundation/tables/sidegame_tables.h"
#include "foundation/user_manager.h"
#include "platform/device.h"
#include "platform/log.h"

namespace zorvane {
namespace {

// Rows with this UID or a higher one are passed over when a reward is drawn.
constexpr int kFirstUndrawnReward = 1000;
constexpr int kFirstWaitHours = 1;
constexpr int kShortestWaitHours = 5;
constexpr int kEventSlots = 3;
constexpr int kEventWaitHours = 24;
constexpr int kTryOutWaitHours = 6;  // only its experience goes by this
constexpr int kTryOutRewards = 5;
// About ten seconds: 0.16 × 60 = 9.6.
constexpr float kFirstVisitMinutes = 0.16f;

template <class Row>
int LargestOf(int Row::*column) {
  // Starting from 0, an empty table gives 0.
  int largest = 0;
  for (const Row& row : Rows<Row>()) largest = std::max(largest, row.*column);
  return largest;
}

bool IsPastFirstEpisode(int chapter) {
  const PFindChapterData* record = ChapterRecord(chapter);
  return record && record->iEpisode > 1;
}

int CountSlots(int chapter) {
  return std::ssize(Where(User().findObjectInfo.repeatQuests, &PFindRepeatQuest::chapterID, chapter));
}

// One of the chapter's quests at random, such that no quest and no character is in two slots.
const FO_QuestData* DrawFreeQuest(int chapter, bool (*isEligible)(int questId)) {
  std::vector<const FO_QuestData*> free;
  for (const FO_QuestData& quest : Rows<FO_QuestData>()) {
    if (quest.ChapterID != chapter || !isEligible(quest.QuestID) || RepeatSlot(quest.QuestID)) continue;
    // This looks at the slots of every chapter, so a character who is busy in one chapter is not
    // drawn for another.
    if (!FindBy(User().findObjectInfo.repeatQuests, &PFindRepeatQuest::npcID, quest.NpcID)) free.push_back(&quest);
  }
  return free.empty() ? nullptr : Random::Pick(free);
}

int DrawReward(int hours) {
  const FO_RepeatReward* reward = PickRepeatReward(Rows<FO_RepeatReward>(), hours, Random::Range(0.f, 100.f));
  // 0 stands for no reward, which happens only with an empty table.
  return reward ? reward->UID : 0;
}

// The hours go into waitTimeMin just as a note of the wait; openTime is what sets the opening. A
// try-out slot notes 6 hours although it opens after PreviewModeNpcTimeMin minutes or at once.
void AddSlot(const FO_QuestData& quest, int rewardUID, int hours, DateTime openTime) {
  PFindRepeatQuest slot{.chapterID = quest.ChapterID,
                        .questID = quest.QuestID,
                        .npcID = quest.NpcID,
                        .rewardUID = rewardUID,
                        .waitTimeMin = hours};
  slot.dtQuestOpenTime(openTime);
  User().findObjectInfo.repeatQuests.push_back(slot);
}

void IssueTryOutSlot(bool isFirst) {
  const FO_ConstValue& rules = FirstRow<FO_ConstValue>();
  const FO_QuestData* quest =
      DrawFreeQuest(rules.PreviewChapter, [](int id) { return !Contains(User().findObjectInfo.previewQuestIDs, id); });
  if (!quest) return;
  const DateTime openTime = User().nowTime().AddMinutes(isFirst ? 0 : rules.PreviewModeNpcTimeMin);
  // The reward number is drawn directly here, without the percentages that DrawReward goes by.
  AddSlot(*quest, Random::Range(1, kTryOutRewards + 1), kTryOutWaitHours, openTime);
  User().findObjectInfo.previewQuestIDs.push_back(quest->QuestID);
}

void IssueEventSlot(int chapter, bool isFirst) {
  if (CountSlots(chapter) >= kEventSlots) return;
  const FO_QuestData* quest = DrawFreeQuest(chapter, [](int) { return true; });
  if (!quest) return;
  const DateTime openTime = User().nowTime().AddHours(isFirst ? 0 : kEventWaitHours);
  // The reward is drawn for a 24-hour wait even for the first slots, which open at once.
  AddSlot(*quest, DrawReward(kEventWaitHours), kEventWaitHours, openTime);
}

void IssueChapterSlot(int chapter, DateTime firstTime, bool isFirst) {
  // At the limit nothing is added, so a caller may ask without counting first.
  if (CountSlots(chapter) >= FirstRow<FO_ConstValue>().RepeatQuestCount) return;
  const FO_QuestData* quest =
      DrawFreeQuest(chapter, [](int id) { return id >= kFirstRepeatQuest && id <= kLastRepeatQuest; });
  if (!quest) return;
  // One number serves two ends: it selects the reward rows and, for later slots, sets the opening.
  // A draw of 8 uses the rows whose TimeMin to TimeMax includes 8 and opens in 8 hours. A first
  // slot draws its reward as for 1 hour but opens at firstTime.
  const int hours = isFirst ? kFirstWaitHours : Random::Range(kShortestWaitHours, LargestOf(&FO_RepeatReward::TimeMax));
  AddSlot(*quest, DrawReward(hours), hours, isFirst ? firstTime : User().nowTime().AddHours(hours));
}

DateTime FirstOpenTime(int slot) {
  const FO_ConstValue& rules = FirstRow<FO_ConstValue>();
  if (slot == 0) return User().nowTime().AddMinutes(rules.RepeatQuestFirstTimeMin1);
  if (slot == 1) return User().nowTime().AddMinutes(rules.RepeatQuestFirstTimeMin2);
  return Device::Current().UtcNow();  // hours behind the game clock, so open at once
}

}  // namespace

const FO_RepeatReward* PickRepeatReward(const std::vector<FO_RepeatReward>& table, int hours, float roll) {
  bool hasBand = false;
  float sum = 0;
  for (const FO_RepeatReward& row : table) {
    if (hours < row.TimeMin || hours > row.TimeMax || row.UID >= kFirstUndrawnReward) continue;
    hasBand = true;
    sum += row.Percent;
    // The percentages are added up until they reach the roll. With fitting rows of 30, 50 and 20,
    // a roll of 45 passes the first (30) and takes the second (80).
    if (roll <= sum) return &row;
  }
  // Getting here means that no row was reached. Either the fitting rows add up to less than the
  // roll, as 30 and 50 do for a roll of 90, or no row fits the hours. The two cases differ only in
  // what is logged.
  if (hasBand) {
    LogDebug("반복퀘스트 확률에 문제가 있습니다. (RanTime: {0})", hours);
  } else {
    LogDebug("반복퀘스트 대기 시간에 따른 보상이 없어서 임의로 첫번째 보상으로 지정");
  }
  // The fallback is the table's first row, even if its hours do not fit.
  return table.empty() ? nullptr : &table.front();
}

void FOManager::RepeatQuest(int chapterID) {
  const FO_ConstValue& rules = FirstRow<FO_ConstValue>();
  int slots = chapterID < ToInt(EFindObjectChapterType::Event) ? rules.RepeatQuestCount : kEventSlots;
  if (User().isPreviewMode) {
    // The try-out replaces the chapter passed in and skips the episode test.
    chapterID = rules.PreviewChapter;
    slots = 1;
  } else if (!IsPastFirstEpisode(chapterID)) {
    return;
  }
  // A single existing slot is enough to stop. This fills an empty chapter and does not top up a
  // partial set.
  if (CountSlots(chapterID) > 0) return;

  // Passing true keeps each call from announcing its own slot, so listeners hear once, below, when
  // all are in place. Only ordinary chapters use the time from FirstOpenTime.
  for (int slot = 0; slot < slots; ++slot) IssueSingleRepeatQuest(chapterID, FirstOpenTime(slot), true);
  OnFORepeatQuestReflash.Fire();
}

void FOManager::IssueSingleRepeatQuest(int chapterID, DateTime dtFirstTime, bool isFirst) {
  // The mode is tested before the chapter, so in the try-out chapterID has no effect.
  if (User().isPreviewMode) {
    IssueTryOutSlot(isFirst);
  } else if (DataManager::GetChapterType(chapterID) == EFindObjectChapterType::Event) {
    IssueEventSlot(chapterID, isFirst);
  } else if (IsPastFirstEpisode(chapterID)) {
    IssueChapterSlot(chapterID, dtFirstTime, isFirst);
  } else {
    return;
  }
  if (!isFirst) OnFORepeatQuestReflash.Fire();
}

void FOManager::OnLuloShopNew(int chapterID) {
  PLuloShopInfo& shop = User().luloShopInfo;
  const std::vector<Lulo_RewardData>& rewards = Rows<Lulo_RewardData>();
  if (FindBy(shop.luloShopDatas, &PLuloShopData::chapterID, chapterID)) return;
  // These tests have to come before AddUnique. It marks the chapter's first visit as used, and
  // returning after it would lose the short first wait without adding a visit.
  if (!IsPastFirstEpisode(chapterID) || rewards.empty()) return;

  const Lulo_ConstValue& rules = FirstRow<Lulo_ConstValue>();
  const bool isFirstVisit = AddUnique(shop.luloShopFirstOpen, chapterID);
  const float minutes = isFirstVisit ? kFirstVisitMinutes : Random::Range(rules.LuloShopTimeMin, rules.LuloShopTimeMax);
  PLuloShopData visit{.chapterID = chapterID,
                      .gameID = Random::Range(1, LargestOf(&Lulo_GameData::GameID) + 1),
                      .rewardID = Random::Pick(rewards).RewardID};
  visit.dtGetTime(User().nowTime().AddMinutes(minutes));
  shop.luloShopDatas.push_back(visit);
  // Saved here, unlike the repeat slots, whose callers have to save them.
  Save(ESaveData::LuloShopInfo);
  OnLuloShopReflash.Fire();
}

}  // namespace zorvane
