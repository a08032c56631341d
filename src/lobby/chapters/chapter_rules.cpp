/*
 * Answers questions about a chapter from the player's records and the game tables, without
 * changing either. Most answers rest on HuntEpisode, which gives the episode now being played, so
 * "episode n is cleared" is tested as an episode greater than n.
 */
#include "lobby/chapters/chapter_rules.h"

#include "foundation/json_manager.h"
#include "foundation/quests/quest_records.h"
#include "foundation/tables/catch_tables.h"
#include "foundation/tables/event_tables.h"
#include "foundation/user_manager.h"

namespace zorvane {
namespace {

constexpr int kEpisodesThatOpenNextChapter = 3;
constexpr int kEpisodesThatOpenCatchGauge = 6;

}  // namespace

int LastChapter() { return FirstRow<FO_ConstValue>().MaxChapter; }

int HuntEpisode(int chapter) {
  const PFindChapterData* record = ChapterRecord(chapter);
  return record ? record->iEpisode : 1;
}

// With the limit at 3, chapter 2 opens once chapter 1 stands at episode 4. LastChapter is not
// checked, so a caller that may go past it has to test that first, as the chapter list does.
bool IsChapterOpen(int chapter) {
  return chapter == 1 || Contains(User().userInfo.chapterBuyList, chapter) ||
         HuntEpisode(chapter - 1) > kEpisodesThatOpenNextChapter;
}

bool IsNextChapterUnseen(int chapter) {
  const PUserInfo& info = User().userInfo;
  const int next = chapter + 1;
  return next <= LastChapter() && !Contains(info.chapterViewList, next) && !Contains(info.chapterBuyList, next) &&
         HuntEpisode(chapter) <= 1;
}

bool HasMissionsLeft(int chapter) {
  const auto* claims = FindBy(User().tazzelData.tazzelChapterDatas, &PTazzelChapterData::iChapter, chapter);
  // A chapter without a claim record still counts as having missions left, provided the table has
  // a row for it.
  return FindRow(&Event_TazzelMission::Chapter, chapter) && !(claims && claims->isAllClear());
}

std::string ChapterTitle(int chapter) {
  const FO_ChapterData* row = FindRow(&FO_ChapterData::ChapterID, chapter);
  return row ? JsonManager::Instance().GetString(row->Title) : "";
}

bool IsCatchGaugeReached(int chapter) { return HuntEpisode(chapter) > kEpisodesThatOpenCatchGauge; }

// Returns a copy, so changes to the result do not reach the player's data.
PCatchWembelChapterData BoltRecord(int chapter) {
  const auto* record = FindBy(User().catchWembel.chapterBoltDatas, &PCatchWembelChapterData::chapterID, chapter);
  return record ? *record : PCatchWembelChapterData{.chapterID = chapter};
}

bool IsCatchGaugeFull(int chapter) {
  const Catch_ChapterInfo* info = FindRow(&Catch_ChapterInfo::ChapterID, chapter);
  return info && BoltRecord(chapter).boltCount >= info->BoltCount;
}

bool IsBonusEpisode(int catchEpisode) { return (catchEpisode - 1) % kCatchEpisodesPerBonusStage == 0; }

// If the step is 3, episode 7 offers a stage while bonusClear is below 2. Episode 1 passes
// IsBonusEpisode, but its quota is 0, so nothing is offered.
bool IsBonusStageOffered(int catchEpisode, int bonusClear) {
  return IsBonusEpisode(catchEpisode) && bonusClear < (catchEpisode - 1) / kCatchEpisodesPerBonusStage;
}

}  // namespace zorvane
