#include "foundation/quests/quest_records.h"

#include <algorithm>

#include "foundation/list_extras.h"
#include "foundation/user_manager.h"
#include "platform/device.h"

namespace zorvane {

bool IsItemReward(const FO_RewardData& reward) {
  return reward.RewardType1 < EItemClass::GetFOQuest || reward.RewardType1 > EItemClass::MapOpen;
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
  held.dtGetTime(Device::Current().UtcNow());
  User().findObjectInfo.getQuests.push_back(held);
  return true;
}

bool IsQuestCleared(int questId) {
  const PFindObjectQuestData* held = HeldQuest(questId);
  return (held && held->isClear) || Contains(User().findObjectInfo.clearQuestIds, questId);
}

int CountFound(const FO_QuestObject& need) {
  const std::vector<PFindObject>& finds = User().findObjectInfo.findObjects;
  return std::count_if(finds.begin(), finds.end(), [&](const PFindObject& find) {
    return find.questID == need.QuestID && find.id == need.FindObjectID;
  });
}

void ForgetFinds(int questId) {
  std::erase_if(User().findObjectInfo.findObjects, [=](const PFindObject& find) { return find.questID == questId; });
}

int IssuingEpisode(const FO_QuestData& quest) {
  if (quest.QuestGetType1 == EQuestGetType::Episode) return quest.QuestGetValue1;
  if (quest.QuestGetType2 == EQuestGetType::Episode) return quest.QuestGetValue2;
  return -1;
}

}  // namespace zorvane
