/*
 * Answers what has been found and which quests are open, by plain scans that change nothing. The
 * counting functions match a find by its quest, or by quest and object, and AreNeedsMet() builds
 * on the latter. The chapter and quest functions read the user's data instead of taking a list.
 */
#include "hunt/find_records.h"

#include <algorithm>

#include "foundation/tables/hunt_tables.h"
#include "foundation/user_manager.h"

namespace zorvane {

// The list grows for months, and the finds that are asked about are nearly always among the latest.
bool HasFind(const Finds& finds, const PFindObject& placement) {
  return std::find(finds.rbegin(), finds.rend(), placement) != finds.rend();
}

bool HasFindOfObject(const Finds& finds, int objectID) {
  return std::any_of(finds.rbegin(), finds.rend(), [=](const PFindObject& find) { return find.id == objectID; });
}

int CountFinds(const Finds& finds, int questID) {
  const auto counts = [=](const PFindObject& find) { return find.questID == questID; };
  return static_cast<int>(std::count_if(finds.begin(), finds.end(), counts));
}

int CountFinds(const Finds& finds, const QuestNeed& need) {
  const auto counts = [=](const PFindObject& find) { return find.questID == need.questID && find.id == need.objectID; };
  return static_cast<int>(std::count_if(finds.begin(), finds.end(), counts));
}

// Each need is counted by itself, from finds made for its own quest. If 3 are wanted and 2 are
// recorded, the answer is false, however many finds other needs have.
bool AreNeedsMet(const Finds& finds, const std::vector<QuestNeed>& needs) {
  return std::all_of(needs.begin(), needs.end(),
                     [&](const QuestNeed& need) { return CountFinds(finds, need) >= need.count; });
}

int HuntChapter() {
  return User().isPreviewMode ? FirstRow<FO_ConstValue>().PreviewChapter : User().userInfo.currentChapter;
}

std::vector<int> OpenHuntQuests(int chapter) {
  std::vector<int> ids;
  for (const PFindObjectQuestData& quest : User().findObjectInfo.getQuests) {
    if (quest.chapter == chapter && quest.isNpcGet && !quest.isClear) ids.push_back(quest.questID);
  }
  return ids;
}

// Unlike hunt quests, these are not tested for having been accepted: a quest is open as long as it
// is not cleared.
std::vector<int> OpenCatchQuests(int chapter) {
  std::vector<int> ids;
  for (const PFindObjectCatchQuestData& quest : User().catchWembel.getQuests) {
    if (quest.chapter == chapter && !quest.isClear) ids.push_back(quest.questID);
  }
  return ids;
}

}  // namespace zorvane
