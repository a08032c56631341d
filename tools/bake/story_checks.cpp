// Plays every chapter by its baked rows and maps, as a player who finds all that is asked for. It does not matter
// whether they were derived from a chapter file or written by hand.
#include <algorithm>
#include <set>

#include "bake/map_census.h"
#include "bake/maps/keys.h"
#include "bake/project.h"
#include "foundation/enums.h"
#include "foundation/quests/quest_records.h"
#include "platform/format.h"

namespace zorvane::bake {
namespace {

using Rows = std::vector<const TableRow*>;

// The rows of a table by the value of a column.
class Index {
 public:
  // Keeps pointers to the rows, so the tables have to outlive the index and stay unchanged.
  Index(const TableSet& tables, const std::string& table, const std::string& column) {
    for (const TableRow& row : tables.Rows(table)) groups[row.Int(column)].push_back(&row);
  }

  // A value without rows gives the empty list and adds no group, so loops over `groups` see only
  // values that occur in the table.
  const Rows& operator[](int value) const { return groups.contains(value) ? groups.at(value) : none; }

  std::map<int, Rows> groups;

 private:
  Rows none;
};

// Such a quest needs no condition: the characters' timed slots draw it.
bool IsRepeatQuest(const TableRow& quest) {
  // Both ends of the id range count. Of the chapters, Preview is included and NewYear is not.
  const int id = quest.Int("QuestID");
  const int chapter = quest.Int("ChapterID");
  return (id >= kFirstRepeatQuest && id <= kLastRepeatQuest) ||
         (chapter >= ToInt(EFindObjectChapterType::Preview) && chapter < ToInt(EFindObjectChapterType::NewYear));
}

// One chapter of the hunt, played without keys from any other.
class HuntWalk {
 public:
  // Plays the whole chapter at once; the other methods only read the outcome. `areas` is a copy
  // because opened areas are taken out of it.
  HuntWalk(const Rows& quests, Rows areas, const Index& rewards) : rewards(rewards), closedAreas(std::move(areas)) {
    std::sort(closedAreas.begin(), closedAreas.end(),
              [](auto* a, auto* b) { return a->Int("Index") < b->Int("Index"); });
    // Each round opens at most one area with keys and then tries every quest, until a round
    // changes nothing. It ends because each change clears a quest or removes an area, and neither
    // comes back. If an area needs 3 keys and the quests in reach earn 3 in the first round, the
    // second round opens it and tries the quests it grants.
    for (bool movedOn = true; movedOn;) {
      movedOn = OpenWithKeys();
      for (const TableRow* quest : quests) movedOn |= Clear(*quest);
    }
  }

  bool HasCleared(const TableRow& quest) const { return cleared.contains(quest.Int("QuestID")); }
  const TableRow* FirstClosedArea() const { return closedAreas.empty() ? nullptr : closedAreas.front(); }
  int KeysLeft() const { return keys; }

 private:
  // `number` picks the first or second pair of condition columns. A type other than Quest or
  // Episode never holds, and neither does Error, which marks an unused condition.
  bool Holds(const TableRow& quest, const std::string& number) const {
    const auto type = static_cast<EQuestGetType>(quest.Int("QuestGetType" + number));
    const int value = quest.Int("QuestGetValue" + number);
    return type == EQuestGetType::Quest ? cleared.contains(value) : type == EQuestGetType::Episode && episode >= value;
  }

  bool IsIssued(const TableRow& quest) const {
    // At least one condition has to hold, and the other must hold too or be unused. A quest with
    // Quest 12 and Error is issued once 12 is cleared; one with Error twice needs a grant or has
    // to be a repeat quest.
    const auto issues = [&](const std::string& trigger, const std::string& other) {
      return Holds(quest, trigger) &&
             (Holds(quest, other) || quest.Int("QuestGetType" + other) == ToInt(EQuestGetType::Error));
    };
    return granted.contains(quest.Int("QuestID")) || IsRepeatQuest(quest) || issues("1", "2") || issues("2", "1");
  }

  bool Clear(const TableRow& quest) {
    // Refusing a cleared quest pays its rewards only once and lets the rounds come to an end.
    if (HasCleared(quest) || !IsIssued(quest)) return false;
    cleared.insert(quest.Int("QuestID"));
    for (const TableRow* reward : rewards[quest.Int("RewardID")]) {
      const auto item = static_cast<EItemClass>(reward->Int("RewardType1"));
      if (item == EItemClass::WembelKey) keys += reward->Int("RewardValue");
      if (item == EItemClass::EpisodeAdd) ++episode;
      if (item == EItemClass::GetFOQuest) granted.insert(reward->Int("RewardType2"));
      // An area opened by a reward costs no keys and may lie anywhere in the order.
      if (item == EItemClass::MapOpen) Open(reward->Int("RewardType2"));
    }
    return true;
  }

  bool OpenWithKeys() {
    // Keys go only to the first closed area, even if a later one would cost less. With 5 keys and
    // a need of 3, 2 stay for the next area.
    const TableRow* area = FirstClosedArea();
    if (!area || keys < area->Int("NeedKeyCount")) return false;
    keys -= area->Int("NeedKeyCount");
    // The comparison adds 1 or 0. Areas opened by a reward do not pass here, so they leave the
    // episode as it is.
    episode += area->Int("EpisodeOpen") == 1;
    Open(area->Int("MapOpenID"));
    return true;
  }

  void Open(int areaId) {
    const auto area = std::find_if(closedAreas.begin(), closedAreas.end(),
                                   [=](const TableRow* row) { return row->Int("MapOpenID") == areaId; });
    // The area may be open already, in which case nothing is granted again.
    if (area == closedAreas.end()) return;
    for (const std::string& quest : Split((*area)->Text("QuestIDs"), ",")) granted.insert(std::atoi(quest.c_str()));
    // Has to come after the quests are read, because erasing invalidates `area`.
    closedAreas.erase(area);
  }

  const Index& rewards;
  Rows closedAreas;  // in opening order
  std::set<int> granted;
  std::set<int> cleared;
  // Starts at 1, so a condition on episode 1 holds from the beginning.
  int episode = 1;
  int keys = 0;
};

// The catch quests of a chapter that are never issued.
Rows UnissuedCatchQuests(const Rows& quests) {
  // Starts with all quests waiting and takes out one that is due at a time, until none is. What
  // remains can never be issued.
  Rows waiting = quests;
  std::set<int> wembels;
  const auto isDue = [&](const TableRow& quest) {
    const int value = quest.Int("GetValue");
    const auto isOfThatEpisode = [=](const TableRow* other) { return other->Int("Episode") == value; };
    switch (quest.Int("GetType")) {
      case kCatchIssuedAtOnce:
        return true;
      case kCatchIssuedByWembel:
        return wembels.contains(value);
      case kCatchIssuedByEpisode:
        // Due once no quest of that episode waits any more: GetValue 1 waits for all quests of
        // episode 1. `waiting` is captured by reference, so each removal counts at once. A quest
        // that names its own episode blocks itself.
        return std::none_of(waiting.begin(), waiting.end(), isOfThatEpisode);
      default:
        return false;
    }
  };
  while (true) {
    const auto due = std::find_if(waiting.begin(), waiting.end(), [&](const TableRow* quest) { return isDue(*quest); });
    if (due == waiting.end()) return waiting;
    // Issuing a quest makes its WembelID known, which can make others due, so the search starts
    // again from the front.
    wembels.insert((*due)->Int("WembelID"));
    waiting.erase(due);
  }
}

class StoryChecker {
 public:
  // `censuses` is built from the member `baker`, so it has to stay declared after it.
  explicit StoryChecker(Project& project)
      : tables(project.tables), baker(project.baker), censuses(TakeMapCensus(baker, project.root)) {}

  // For each chapter, first checks that everything can be reached and then that its map holds what
  // the quests and areas refer to. Without a fitting map the second part is skipped, since each
  // row would repeat the same fault.
  void CheckHunt() {
    const Index chapters(tables, "FO_QuestData", "ChapterID");
    const Index areas(tables, "FO_MapOpen", "ChapterID");
    const Index rewards(tables, "FO_RewardData", "RewardID");
    const Index needs(tables, "FO_QuestObject", "QuestID");
    for (const auto& [chapter, quests] : chapters.groups) {
      CheckProgress(quests, HuntWalk(quests, areas[chapter], rewards));
      const std::string key = maps::keys::HuntMap(chapter);
      if (!HasMap(key, chapter, *quests.front())) continue;
      for (const TableRow* quest : quests) {
        CheckPlacements(needs[quest->Int("QuestID")], key);
        const bool hasCharacter = quest->Int("QuestType") != ToInt(EQuestType::Default);
        if (hasCharacter) CheckMark(*quest, "NpcID", censuses[key].characters, key);
      }
      for (const TableRow* area : areas[chapter]) CheckMark(*area, "Index", censuses[key].areas, key);
    }
  }

  void CheckCatchMode() {
    const Index chapters(tables, "Catch_QuestData", "ChapterID");
    const Index needs(tables, "Catch_QuestObject", "QuestID");
    for (const auto& [chapter, quests] : chapters.groups) {
      for (const TableRow* quest : UnissuedCatchQuests(quests)) ReportUnissued(*quest);
      const std::string key = maps::keys::CatchMap(chapter);
      if (!HasMap(key, chapter, *quests.front())) continue;
      for (const TableRow* quest : quests) {
        CheckPlacements(needs[quest->Int("QuestID")], key);
        // The creature a quest names has to stand on the map at least once, in addition to the
        // objects the quest asks for.
        if (quest->Int("WembelID") > 0) CheckCount(*quest, quest->Int("WembelID"), 1, key);
      }
    }
  }

 private:
  void CheckProgress(const Rows& quests, const HuntWalk& walk) {
    if (const TableRow* area = walk.FirstClosedArea()) {
      // The quests behind it would only bury the cause.
      return baker.Report(area->origin, Format("area {0} never opens: it needs {1} keys, and {2} can be earned for it",
                                               area->Int("MapOpenID"), area->Int("NeedKeyCount"), walk.KeysLeft()));
    }
    // Reached only when every area has opened, so a quest left over has a fault in its own
    // conditions.
    for (const TableRow* quest : quests) {
      if (!walk.HasCleared(*quest)) ReportUnissued(*quest);
    }
  }

  void ReportUnissued(const TableRow& quest) {
    baker.Report(quest.origin, Format("nothing issues quest {0}", quest.Int("QuestID")));
  }

  bool HasMap(const std::string& key, int chapter, const TableRow& blamed) {
    // Asks with `contains` first, because the brackets would add an empty census. The map must
    // also carry the number of the chapter, not just the expected key.
    if (censuses.contains(key) && censuses[key].chapter == chapter) return true;
    baker.Report(blamed.origin, Format("there is no map {0} with chapterID {1}", key, chapter));
    return false;
  }

  void CheckPlacements(const Rows& needs, const std::string& key) {
    for (const TableRow* need : needs) CheckCount(*need, need->Int("FindObjectID"), need->Int("FindCount"), key);
  }

  void CheckCount(const TableRow& row, int object, int wanted, const std::string& key) {
    const int quest = row.Int("QuestID");
    // A pair that is not on the map reads as 0. If 3 are wanted and 2 are placed, the row is
    // reported; more than wanted is accepted.
    const int placed = censuses[key].placements[{quest, object}];
    if (placed >= wanted) return;
    baker.Report(row.origin,
                 Format("quest {0} asks for {1} of object {2}, and {3} has {4}", quest, wanted, object, key, placed));
  }

  void CheckMark(const TableRow& row, const std::string& column, const std::set<int>& marks, const std::string& key) {
    if (!marks.contains(row.Int(column)))
      baker.Report(row.origin, Format("{0} {1} is not on {2}", column, row.Int(column), key));
  }

  const TableSet& tables;
  Baker& baker;
  std::map<std::string, MapCensus> censuses;
};

}  // namespace

void CheckStories(Project& project) {
  // After another fault a map or a row may be missing, which would be blamed a second time.
  if (!project.baker.Faults().empty()) return;
  StoryChecker checker(project);
  // Taking the census in the constructor can itself report faults, so the list is looked at again.
  if (!project.baker.Faults().empty()) return;
  checker.CheckHunt();
  checker.CheckCatchMode();
}

}  // namespace zorvane::bake
