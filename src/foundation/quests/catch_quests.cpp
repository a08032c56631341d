// The quest service's work for catch mode: its quests, and the way from episode to episode.
#include "foundation/data_manager.h"
#include "foundation/json_manager.h"
#include "foundation/links.h"
#include "foundation/popup/params/catch_params.h"
#include "foundation/popup/params/quest_params.h"
#include "foundation/popup/popup_box.h"
#include "foundation/quests/fo_manager.h"
#include "foundation/quests/quest_records.h"
#include "foundation/save/save_manager.h"
#include "foundation/tables/catch_tables.h"
#include "foundation/user_manager.h"
#include "platform/log.h"

namespace zorvane {
namespace {

constexpr double kEpisodeChangeDelay = 1;

// Both lists count, because a quest in either one must not be issued a second time.
bool IsHeldOrCleared(int questId) {
  const PCatchWembel& state = User().catchWembel;
  return FindBy(state.getQuests, &PFindObjectCatchQuestData::questID, questId) ||
         Contains(state.clearQuestIds, questId);
}

// An episode without any quest rows counts as cleared, since no row is there to say otherwise.
bool IsEpisodeCleared(int chapter, int episode) {
  for (const Catch_QuestData& quest : Rows<Catch_QuestData>()) {
    if (quest.ChapterID != chapter || quest.Episode != episode) continue;
    if (!Contains(User().catchWembel.clearQuestIds, quest.QuestID)) return false;
  }
  return true;
}

// Unlike FindOrAdd, this adds nothing: it logs and returns null, and the callers then stop before
// they pay or show anything.
PFindChapterData* RequireRecord(int chapter) {
  PFindChapterData* record = CatchChapterRecord(chapter);
  if (!record) LogError("유저 데이터에 챕터 정보가 없습니다.");
  return record;
}

}  // namespace

void FOManager::OnCatchWembelQuestCheck(int chapterID) {
  // This is a copy. CompleteCatchEpisode may raise the record during the loop below, but the rest
  // of the pass still compares with the old number.
  const int episode = FindOrAdd(User().catchWembel.currentChapterData, &PFindChapterData::iChapter, chapterID).iEpisode;
  // The last episode has no successor whose quests could trigger the change, so its own quests are
  // checked here. Once they are cleared the record goes from 12 to 13, and the event is logged
  // when the delay has run out.
  if (episode == kLastCatchEpisode) {
    if (!IsEpisodeCleared(chapterID, episode)) return;
    CompleteCatchEpisode(chapterID, [chapterID] {
      Save(ESaveData::CatchWembel);
      Links::Instance().logAnalyticsEvent(Format("catchwembel{0:00}_done", chapterID));
    });
    return;
  }

  const std::vector<Catch_QuestData> quests = RowsWhere(&Catch_QuestData::ChapterID, chapterID);
  if (quests.empty()) return LogDebug("퀘스트 없음 chapterID: {0}", chapterID);
  // The next episode's quests are candidates too, because one of them is what moves the story on.
  // With the record at 3, a quest of episode 4 that has GetType 2 and GetValue 3 completes episode
  // 3 as soon as all its quests are cleared.
  std::vector<Catch_QuestData> candidates = Where(quests, &Catch_QuestData::Episode, episode);
  for (const Catch_QuestData& next : Where(quests, &Catch_QuestData::Episode, episode + 1)) candidates.push_back(next);
  if (candidates.empty()) return LogDebug("퀘스트 없음 chapterID: {0} / episode: {1}", chapterID, episode);

  for (const Catch_QuestData& quest : candidates) {
    if (!IsHeldOrCleared(quest.QuestID)) CheckCatchQuest(quest, episode);
  }
  Save(ESaveData::CatchWembel);
}

void FOManager::CheckCatchQuest(const Catch_QuestData& quest, int episode) {
  if (quest.GetType == kCatchIssuedAtOnce) {
    _AddCatchWembelQuest(quest, true);
  } else if (quest.GetType == kCatchIssuedByWembel) {
    if (FindBy(User().catchWembel.findObjects, &PFindObject::id, quest.GetValue)) _AddCatchWembelQuest(quest, true);
  } else if (quest.GetType == kCatchIssuedByEpisode && IsEpisodeCleared(quest.ChapterID, quest.GetValue)) {
    if (quest.Episode == episode) return _AddCatchWembelQuest(quest, true);  // its episode has begun already
    // Several quests of the next episode can get here in one pass. The first starts the change;
    // for the others CompleteCatchEpisode returns at once, and they are issued by a later check,
    // through the branch above. The quest is captured by copy, as the candidates are gone when the
    // action runs.
    CompleteCatchEpisode(quest.ChapterID, [this, quest] { _AddCatchWembelQuest(quest, true); });
  }
}

// The player sees the episode move on a second after its popup, but the record does so at once, with the payment, so
// that the two are saved together.
void FOManager::CompleteCatchEpisode(int chapterID, Action afterChange) {
  // While a change is running a second call does nothing, so an episode is paid and counted once.
  // Its afterChange is dropped, not queued.
  if (catchEpisodeChange.IsRunning()) return;
  PFindChapterData* record = RequireRecord(chapterID);
  if (!record) return;
  // The payout goes by the number of the episode just finished, so it has to come before the
  // increment: at 3, the reward for 3 is paid and then the record becomes 4.
  PopupBoxFOEpisodeDoneParam done = DataManager::Instance().PayOut(DataManager::EpisodePayout(record->iEpisode));
  ++record->iEpisode;
  Save(ESaveData::CatchWembel);
  Save(ESaveData::UserInfo);
  done.isCatchWembel = true;
  done.actClose = [this] { StartRoutine(IntroduceNextCatchEpisode()); };
  ShowPopup(PopupBoxType::PopupBoxFOEpisodeDone, done);
  catchEpisodeChange = After(kEpisodeChangeDelay, [afterChange] { afterChange(); });
}

// A quick player is ready before the episode has changed.
Routine FOManager::IntroduceNextCatchEpisode() {
  // The wait can span many frames, in which the player may leave. The intro is shown only if the
  // scene is still the one where the popup was closed.
  const std::string scene = World::Current().SceneKey();
  while (catchEpisodeChange.IsRunning()) co_await NextFrame();
  if (World::Current().SceneKey() == scene) EpiopenPopupCheckAndOn();
}

void FOManager::_AddCatchWembelQuest(const Catch_QuestData& quest, bool isReflash) {
  LogDebug("캐치더웸벨 퀘스트 발급: {0}", quest.QuestID);
  // Checked again here, since a delayed action runs a second after its quest was tested, and
  // OnCatchWembelQuestWembel does not test at all.
  if (IsHeldOrCleared(quest.QuestID)) return;
  User().catchWembel.getQuests.push_back({.questID = quest.QuestID, .chapter = quest.ChapterID});
  // The quest is in the list before the news goes out, so that listeners already find it there.
  if (isReflash) AnnounceCatchNews(quest.QuestID);
  Save(ESaveData::CatchWembel);
}

void FOManager::AnnounceCatchNews(int news) {
  OnCatchWembelQuestGet.Fire(news);
  OnReflashMap.Fire();
  User().OnFOScrollViewReflash.Fire();
}

void FOManager::OnCatchWembelQuestWembel(int iWembelID) {
  for (const Catch_QuestData& quest : Rows<Catch_QuestData>()) {
    // The first matching row ends the search. If that quest is held or cleared already, nothing is
    // fired, not even the -1 below, which is for a character no quest waits for.
    if (quest.GetType == kCatchIssuedByWembel && quest.GetValue == iWembelID) return _AddCatchWembelQuest(quest, false);
  }
  OnCatchWembelQuestGet.Fire(-1);
}

void FOManager::EpiopenPopupCheckAndOn() {
  if (catchEpisodeChange.IsRunning()) return;  // the record has moved on, but the player is not there yet
  const int chapter = CurrentChapter();
  const PFindChapterData* record = RequireRecord(chapter);
  if (!record || record->iEpisode > kLastCatchEpisode) return;
  const int episode = record->iEpisode;
  int& lastIntro =
      FindOrAdd(User().catchWembel.catchWembelEpisodeOpenPopup, &PCatchWembelEpisodeOpenPopup::chapterID, chapter)
          .episodeOpenPopup;
  // The stored number is the last episode introduced in this chapter. With 3 stored and the record
  // at 4 the intro is shown and 4 is stored; the next call stops here.
  if (lastIntro >= episode) return;
  // Noted and saved before the popup opens, so an intro that is cut short does not come back.
  lastIntro = episode;
  Save(ESaveData::CatchWembel);

  PopupBoxCatchEpisodeOpenParam intro;
  intro.episode = episode;
  intro.actClose = [this, episode] { StartCatchEpisode(episode); };
  ShowPopup(PopupBoxType::PopupBoxCatchEpisodeOpen, intro);
}

void FOManager::StartCatchEpisode(int episode) {
  PopupBoxCatchModeStartParam start;
  // The episode is announced only when the start popup closes, and the magnifier guide follows the
  // announcement.
  start.actClose = [this, episode] {
    AnnounceCatchNews(episode);
    if (!User().catchWembel.isMagnifierGuide) ShowPopup(PopupBoxType::PopupBoxCatchMagnifierGuide);
  };
  ShowPopup(PopupBoxType::PopupBoxCatchModeStart, start);
}

}  // namespace zorvane
