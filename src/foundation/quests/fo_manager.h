// The quest service: decides which quests the player holds, in the hunt and in catch mode. It issues a quest when its
// conditions hold and introduces it, keeps the characters' timed quests and the shop character's visits coming, and
// announces every change. The maps clear quests and the character bubbles pay them.
#pragma once

#include <vector>

#include "engine/core/subject.h"
#include "foundation/enums.h"
#include "foundation/singleton.h"
#include "platform/date_time.h"

namespace zorvane {

class UIFOOpenMap;
struct Catch_QuestData;
struct FO_QuestData;
struct FO_RepeatReward;

class FOManager : public Singleton<FOManager> {
 public:
  Subject<> OnReflashMap;            // quests changed: the map works out anew which objects can be seen
  Subject<> OnFORepeatQuestReflash;  // the characters' quests changed
  Subject<> OnLuloShopReflash;       // a visit was issued or its wait shortened
  Subject<> OnFindPictureMapDone;    // the chapter's map stands in the scene
  Subject<Ref<UIFOOpenMap>> OnSendFOOpenMap;
  Subject<int> OnCatchWembelQuestGet;  // a quest's id, an episode's number, or -1 for other catch news

  void Init() {}

  // --- The story's quests ---

  // These issue the chapter's quests that its episode, or a cleared quest, has made due, and save. With `seen`, the
  // popups that introduce them are kept there, to run when the clear has been shown.
  void FOQuestReflashEpisode(int chapterID);
  void FOQuestReflashQuestClear(int chapterID, std::vector<Action>* seen = nullptr);
  // Brings the current chapter's timed quests and visit up to date, and has the map and the quest list redrawn.
  void MapReflash();

  // --- Timed quests and visits ---

  // Gives a chapter that has none its first slots, from episode 2 on. Neither of the two saves.
  void RepeatQuest(int chapterID);
  // Adds at most one slot. `dtFirstTime` is when it opens if it is one of an ordinary chapter's first.
  void IssueSingleRepeatQuest(int chapterID, DateTime dtFirstTime, bool isFirst);
  // Schedules the shop character's next visit, unless one is pending.
  void OnLuloShopNew(int chapterID);

  // --- Catch mode ---

  // Issues the quests that are due, and moves on to the next episode once the current one is cleared.
  void OnCatchWembelQuestCheck(int chapterID);
  // Issues the quest that waits for this character, without announcing it.
  void OnCatchWembelQuestWembel(int iWembelID);
  // Shows the intro of the current chapter's episode, if it has not been shown.
  void EpiopenPopupCheckAndOn();
  // Recipe items earned in catch mode whose popup is still to be shown there, oldest first.
  std::vector<int> catchRecipePopups;

 private:
  void IssueDueQuests(int chapterID, EQuestGetType trigger, std::vector<Action>* seen = nullptr);
  void ProcessQuestConditions(const FO_QuestData& quest, int chapterID, EQuestGetType conditionType, int conditionValue,
                              std::vector<Action>* seen);
  void AddQuest(const FO_QuestData& quest, std::vector<Action>* seen);
  void Introduce(const FO_QuestData& quest);
  void IntroduceFindEvent();
  void IntroduceEpisode(const FO_QuestData& quest);
  void IntroduceAlbum(int chapterID);
  void ShowPuzzleGuide();

  void CheckCatchQuest(const Catch_QuestData& quest, int episode);
  void _AddCatchWembelQuest(const Catch_QuestData& quest, bool isReflash);
  void CompleteCatchEpisode(int chapterID, Action afterChange);
  Routine IntroduceNextCatchEpisode();
  void StartCatchEpisode(int episode);
  void AnnounceCatchNews(int news);

  Handle catchEpisodeChange;  // runs in the second between an episode's popup and its end
};

// The reward of a repeat quest that waits so many hours, for a roll from 0 to 100. Null for an empty table.
const FO_RepeatReward* PickRepeatReward(const std::vector<FO_RepeatReward>& table, int hours, float roll);

}  // namespace zorvane
