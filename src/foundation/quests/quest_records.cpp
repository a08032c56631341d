/*
 * Finds, adds and removes entries in the player's saved quest lists, keyed by chapter or quest id.
 * Each adding function looks the key up first, which keeps one entry per key. Only the two that
 * add chapter records save; after the other changes the caller has to.
 */
#include "foundation/quests/quest_records.h"

#include "foundation/list_extras.h"
#include "foundation/save/save_manager.h"
#include "foundation/user_manager.h"
#include "platform/device.h"

namespace zorvane {

bool IsItemReward(const FO_RewardData& reward) {
  // Both ends of the range are left out, so GetFOQuest and MapOpen themselves are not items.
  return reward.RewardType1 < EItemClass::GetFOQuest || reward.RewardType1 > EItemClass::MapOpen;
}

int CurrentChapter() { return User().userInfo.currentChapter; }

void EnsureChapterRecord(int chapter) {
  if (ChapterRecord(chapter)) return;
  // An append can move the list's elements, so pointers obtained earlier from ChapterRecord must
  // not be used after it.
  User().findObjectInfo.currentChapterData.push_back({.iChapter = chapter});
  Save(ESaveData::FindObjectInfo);
}

void EnsureCatchChapterRecord(int chapter) {
  if (CatchChapterRecord(chapter)) return;
  User().catchWembel.currentChapterData.push_back({.iChapter = chapter});
  Save(ESaveData::CatchWembel);
}

PFindChapterData* ChapterRecord(int chapter) {
  return FindBy(User().findObjectInfo.currentChapterData, &PFindChapterData::iChapter, chapter);
}

PFindChapterData* CatchChapterRecord(int chapter) {
  return FindBy(User().catchWembel.currentChapterData, &PFindChapterData::iChapter, chapter);
}

PFindObjectQuestData* HeldQuest(int questId) {
  return FindBy(User().findObjectInfo.getQuests, &PFindObjectQuestData::questID, questId);
}

PFindRepeatQuest* RepeatSlot(int questId) {
  return FindBy(User().findObjectInfo.repeatQuests, &PFindRepeatQuest::questID, questId);
}

bool HoldQuest(const FO_QuestData& quest, int chapter) {
  if (HeldQuest(quest.QuestID)) return false;
  PFindObjectQuestData held{
      .questID = quest.QuestID, .chapter = chapter, .isNpcGet = quest.QuestType == EQuestType::Default};
  // Stamped with the device's UTC time, not with User().nowTime(), which the timed quests use.
  held.dtGetTime(Device::Current().UtcNow());
  User().findObjectInfo.getQuests.push_back(held);
  return true;
}

bool IsQuestCleared(int questId) {
  const PFindObjectQuestData* held = HeldQuest(questId);
  // A held quest can be clear before its id enters clearQuestIds, so both places are checked.
  return (held && held->isClear) || Contains(User().findObjectInfo.clearQuestIds, questId);
}

void ForgetFinds(int questId) {
  std::erase_if(User().findObjectInfo.findObjects, [=](const PFindObject& find) { return find.questID == questId; });
}

int IssuingEpisode(const FO_QuestData& quest) {
  // If both conditions name an episode, the first one wins: 2 and 5 give 2.
  if (quest.QuestGetType1 == EQuestGetType::Episode) return quest.QuestGetValue1;
  if (quest.QuestGetType2 == EQuestGetType::Episode) return quest.QuestGetValue2;
  return -1;
}

}  // namespace zorvane
