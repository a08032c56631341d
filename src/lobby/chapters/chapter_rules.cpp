#include "lobby/chapters/chapter_rules.h"

#include "foundation/json_manager.h"
#include "foundation/quests/quest_records.h"
#include "foundation/tables/event_tables.h"
#include "foundation/user_manager.h"

namespace zorvane {
namespace {

constexpr int kEpisodesThatOpenNextChapter = 3;

}  // namespace

int HuntEpisode(int chapter) {
  const PFindChapterData* record = ChapterRecord(chapter);
  return record ? record->iEpisode : 1;
}

bool IsChapterOpen(int chapter) {
  return chapter == 1 || Contains(User().userInfo.chapterBuyList, chapter) ||
         HuntEpisode(chapter - 1) > kEpisodesThatOpenNextChapter;
}

bool IsNextChapterUnseen(int chapter) {
  const PUserInfo& info = User().userInfo;
  const int next = chapter + 1;
  return next <= FirstRow<FO_ConstValue>().MaxChapter && !Contains(info.chapterViewList, next) &&
         !Contains(info.chapterBuyList, next) && HuntEpisode(chapter) <= 1;
}

bool HasMissionsLeft(int chapter) {
  const auto* claims = FindBy(User().tazzelData.tazzelChapterDatas, &PTazzelChapterData::iChapter, chapter);
  return FindRow(&Event_TazzelMission::Chapter, chapter) && !(claims && claims->isAllClear());
}

std::string ChapterTitle(int chapter) {
  const FO_ChapterData* row = FindRow(&FO_ChapterData::ChapterID, chapter);
  return row ? JsonManager::Instance().GetString(row->Title) : "";
}

bool IsBonusEpisode(int catchEpisode) { return (catchEpisode - 1) % kCatchEpisodesPerBonusStage == 0; }

bool IsBonusStageOffered(int catchEpisode, int bonusClear) {
  return IsBonusEpisode(catchEpisode) && bonusClear < (catchEpisode - 1) / kCatchEpisodesPerBonusStage;
}

}  // namespace zorvane
