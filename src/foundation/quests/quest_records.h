// What a quest's id says about it, and the look-ups into the saved quest records that the hunt and catch mode share.
// The pointers are into the player's lists: do not keep one beyond the current call.
#pragma once

#include "foundation/records/hunt_records.h"
#include "foundation/tables/common_tables.h"
#include "foundation/tables/hunt_tables.h"

namespace zorvane {

inline constexpr int kFirstRepeatQuest = 1001;
inline constexpr int kLastRepeatQuest = 9999;
inline constexpr int kFirstCollectionQuest = 10001;
inline constexpr int kLastCollectionQuest = 99999;
inline constexpr int kFirstTryOutQuest = 100001;
inline constexpr int kFirstFindEventQuest = 300001;

inline constexpr int kLastCatchEpisode = 12;  // the one after it marks the story as complete
inline constexpr int kCatchEpisodesPerBonusStage = 3;

// The values of Catch_QuestData::GetType.
inline constexpr int kCatchIssuedAtOnce = -1;
inline constexpr int kCatchIssuedByWembel = 1;
inline constexpr int kCatchIssuedByEpisode = 2;

// Album pieces are numbered like the quests that ask for them.
constexpr bool IsCollectionId(int id) { return id >= kFirstCollectionQuest && id <= kLastCollectionQuest; }

// Whether the reward is something to show, rather than a quest, an episode or a map region.
bool IsItemReward(const FO_RewardData& reward);

int CurrentChapter();

// Both add the record of a chapter that has none, at its first episode, and save it.
void EnsureChapterRecord(int chapter);
void EnsureCatchChapterRecord(int chapter);

// All null when there is none.
PFindChapterData* ChapterRecord(int chapter);
PFindChapterData* CatchChapterRecord(int chapter);
PFindObjectQuestData* HeldQuest(int questId);
PFindRepeatQuest* RepeatSlot(int questId);

// Gives the player the quest unless it is held already, and tells whether it did. Only a default quest starts accepted.
bool HoldQuest(const FO_QuestData& quest, int chapter);
// Paid, or found in full and waiting for its claim.
bool IsQuestCleared(int questId);
void ForgetFinds(int questId);

// The episode that issues the quest; -1 when no episode does.
int IssuingEpisode(const FO_QuestData& quest);

// The id under which the finds of the bonus stage offered in that catch episode are recorded. It is above 1000.
constexpr int BonusQuestId(int chapter, int episode) {
  constexpr int kStagesPerChapter = 4, kOffset = 996;
  return episode / kCatchEpisodesPerBonusStage + chapter * kStagesPerChapter + kOffset;
}

}  // namespace zorvane
