// Questions about the recorded finds, and about what quests ask for. The hunt and catch mode keep separate lists of
// finds, so every function is given the list.
#pragma once

#include <vector>

#include "foundation/json_manager.h"
#include "foundation/records/hunt_records.h"

namespace zorvane {

using Finds = std::vector<PFindObject>;

// One kind of object that a quest asks for.
struct QuestNeed {
  int questID = 0;
  int objectID = 0;
  int count = 0;

  friend bool operator==(const QuestNeed&, const QuestNeed&) = default;
};

// `Row` is FO_QuestObject or Catch_QuestObject.
template <class Row>
QuestNeed NeedOf(const Row& row) {
  return {row.QuestID, row.FindObjectID, row.FindCount};
}

template <class Row>
std::vector<QuestNeed> NeedsOf(int questID) {
  std::vector<QuestNeed> needs;
  for (const Row& row : Rows<Row>()) {
    if (row.QuestID == questID) needs.push_back(NeedOf(row));
  }
  return needs;
}

bool HasFind(const Finds& finds, const PFindObject& placement);
// In any quest and at any place.
bool HasFindOfObject(const Finds& finds, int objectID);
int CountFinds(const Finds& finds, int questID);
int CountFinds(const Finds& finds, const QuestNeed& need);
// A quest that asks for nothing is complete.
bool AreNeedsMet(const Finds& finds, const std::vector<QuestNeed>& needs);

// The chapter that the hunt scene shows: the try-out's, or the player's current one.
int HuntChapter();
// The hunt quests of a chapter that are accepted and not yet complete, in the order in which they were issued.
std::vector<int> OpenHuntQuests(int chapter);
std::vector<int> OpenCatchQuests(int chapter);

}  // namespace zorvane
