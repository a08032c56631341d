/*
 * Issues the story's quests from the quest table and leads the player through the popups that
 * introduce them. A change of episode or a cleared quest starts a pass over the whole table: one
 * condition makes a quest a candidate, and its other condition then decides whether it is added. A
 * quest that is newly held goes on to its introduction, at once or as an action queued in `seen`.
 * There each popup's close action opens the next one, and the chain ends by having the map
 * redrawn.
 */
#include "foundation/quests/fo_manager.h"

#include "foundation/json_manager.h"
#include "foundation/popup/params/quest_params.h"
#include "foundation/popup/popup_box.h"
#include "foundation/quests/quest_records.h"
#include "foundation/save/save_manager.h"
#include "foundation/user_manager.h"

namespace zorvane {
namespace {

constexpr int kAlbumEpisode = 2;
constexpr double kObjectListDelay = 1;
constexpr double kPuzzleGuideDelay = 0.5;

// One of the two pairs of condition columns in a quest's row.
struct Condition {
  EQuestGetType type;
  int value;
};

Condition First(const FO_QuestData& quest) { return {quest.QuestGetType1, quest.QuestGetValue1}; }
Condition Second(const FO_QuestData& quest) { return {quest.QuestGetType2, quest.QuestGetValue2}; }

bool Holds(Condition condition, int chapter) {
  switch (condition.type) {
    case EQuestGetType::Error:  // no further condition
      return true;
    case EQuestGetType::Quest:
      return IsQuestCleared(condition.value);
    case EQuestGetType::Episode:
      // Reaching a later episode is enough: a condition of 2 still holds at episode 3. Without a
      // record for the chapter it fails.
      return ChapterRecord(chapter) && ChapterRecord(chapter)->iEpisode >= condition.value;
    // A quest with any other kind of condition is not issued through this test.
    default:
      return false;
  }
}

// Whether a change of that kind concerns the quest. The try-out mode has no episodes: all its quests count as reached.
bool IsCandidate(const FO_QuestData& quest, int chapter, EQuestGetType trigger) {
  const bool isTryOut = trigger == EQuestGetType::Episode && User().isPreviewMode;
  // In the try-out case quests are chosen by their type, whatever their chapter; otherwise the
  // chapter has to match.
  if (isTryOut ? quest.QuestType != EQuestType::Preview : quest.ChapterID != chapter) return false;
  for (const Condition condition : {First(quest), Second(quest)}) {
    if (condition.type == trigger && (isTryOut || Holds(condition, chapter))) return true;
  }
  return false;
}

// Looks for exactly this episode, whereas Holds accepts a later one too.
bool OpensEpisode(const FO_QuestData& quest, int episode) {
  for (const Condition condition : {First(quest), Second(quest)}) {
    if (condition.type == EQuestGetType::Episode && condition.value == episode) return true;
  }
  return false;
}

}  // namespace

void FOManager::FOQuestReflashEpisode(int chapterID) { IssueDueQuests(chapterID, EQuestGetType::Episode); }

void FOManager::FOQuestReflashQuestClear(int chapterID, std::vector<Action>* seen) {
  if (ChapterRecord(chapterID)) IssueDueQuests(chapterID, EQuestGetType::Quest, seen);
}

void FOManager::IssueDueQuests(int chapterID, EQuestGetType trigger, std::vector<Action>* seen) {
  bool hasCandidate = false;
  for (const FO_QuestData& quest : Rows<FO_QuestData>()) {
    if (!IsCandidate(quest, chapterID, trigger)) continue;
    hasCandidate = true;
    // The condition of the trigger's kind was dealt with in IsCandidate, so the other one is left.
    // For a quest with Episode 3 and Quest 120, a cleared quest 120 makes it a candidate, and
    // episode 3 is what is tested now.
    const Condition other = quest.QuestGetType1 == trigger ? Second(quest) : First(quest);
    ProcessQuestConditions(quest, chapterID, other.type, other.value, seen);
  }
  // AddQuest does not save, so one save here covers the whole pass. It also happens when no
  // candidate was added.
  if (hasCandidate) Save(ESaveData::FindObjectInfo);
}

void FOManager::ProcessQuestConditions(const FO_QuestData& quest, int chapterID, EQuestGetType conditionType,
                                       int conditionValue, std::vector<Action>* seen) {
  // A quest with a single condition passes, because Error counts as holding.
  if (Holds({conditionType, conditionValue}, chapterID)) AddQuest(quest, seen);
}

void FOManager::AddQuest(const FO_QuestData& quest, std::vector<Action>* seen) {
  // A trigger can come again for the same quest. One that is cleared or already held stops here,
  // so it is neither reset nor introduced twice.
  if (Contains(User().findObjectInfo.clearQuestIds, quest.QuestID) || !HoldQuest(quest, quest.ChapterID)) return;
  // Finds still recorded under this id would count toward the new hunt.
  ForgetFinds(quest.QuestID);
  // Quests of other types are held without any popup.
  if (quest.QuestType != EQuestType::Default) return;
  if (seen) {
    // The quest is captured by copy, since the action runs after this call has ended.
    seen->push_back([this, quest] { Introduce(quest); });
  } else {
    Introduce(quest);
  }
}

// The order of the tests matters. Chapters past NewYear get the event popups whatever their
// conditions, and a quest that opens episode 1 gets only the object list, though it would also
// pass the last test. A quest with no episode condition gets no popup.
void FOManager::Introduce(const FO_QuestData& quest) {
  if (quest.ChapterID > ToInt(EFindObjectChapterType::NewYear)) {
    IntroduceFindEvent();
  } else if (OpensEpisode(quest, 1)) {
    After(kObjectListDelay, [this, questId = quest.QuestID] {
      PopupBoxFindObjectListParam list;
      list.questID = questId;
      list.actClose = [this] { OnReflashMap.Fire(); };
      ShowPopup(PopupBoxType::PopupBoxFindObjectList, list);
    });
  } else if (IssuingEpisode(quest) >= 0) {
    IntroduceEpisode(quest);
  }
}

void FOManager::IntroduceFindEvent() {
  PopupBoxEventFindWembelOpenParam banner;
  banner.actClose = [this] {
    PopupBoxEventFindWembelObjectListParam list;
    list.actClose = [this] { OnReflashMap.Fire(); };
    ShowPopup(PopupBoxType::PopupBoxEventFindWembelObjectList, list);
  };
  ShowPopup(PopupBoxType::PopupBoxEventFindWembelOpen, banner);
}

void FOManager::IntroduceEpisode(const FO_QuestData& quest) {
  PopupBoxEpisodeOpenParam intro;
  intro.questDataJson = quest;
  intro.actClose = [this, quest] {
    if (OpensEpisode(quest, kAlbumEpisode)) {
      IntroduceAlbum(quest.ChapterID);
    } else {
      MapReflash();
    }
  };
  ShowPopup(PopupBoxType::PopupBoxEpisodeOpen, intro);
  // Fired as soon as the popup has been requested, not when it closes.
  User().OnFOCamaraMoveDefault.Fire();
}

void FOManager::IntroduceAlbum(int chapterID) {
  PopupBoxPuzzleAlbumOpenParam album;
  album.iChapter = chapterID;
  album.actClose = [this] {
    // Read when the album closes, so the choice goes by the player's state at that moment. Both
    // branches end in MapReflash, the first one by way of the guide.
    const PUserInfo& info = User().userInfo;
    if (info.currentChapter == 1 && !info.isGuidePuzzleItem && !User().isPreviewMode) {
      After(kPuzzleGuideDelay, [this] { ShowPuzzleGuide(); });
    } else {
      MapReflash();
    }
  };
  ShowPopup(PopupBoxType::PopupBoxPuzzleAlbumOpen, album);
}

void FOManager::ShowPuzzleGuide() {
  PopupBoxGuideFindPictureParam guide;
  guide.isItemGuide = false;
  guide.isPuzzleGuide = true;
  guide.actClose = [this] { MapReflash(); };
  ShowPopup(PopupBoxType::PopupBoxGuideFindPicture, guide);
}

void FOManager::MapReflash() {
  const int chapter = CurrentChapter();
  // Missing slots are added before the subjects fire, so that listeners see them. The shop comes
  // last and announces a new visit itself.
  RepeatQuest(chapter);
  OnReflashMap.Fire();
  OnFORepeatQuestReflash.Fire();
  OnLuloShopNew(chapter);
}

}  // namespace zorvane
