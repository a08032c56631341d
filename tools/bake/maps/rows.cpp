/*
 * Turns a chapter's story into rows for the game's tables and the strings they point to. Numbers
 * are computed from chapter, quest and object ids, so rows in different tables find each other
 * without a lookup. Chapter texts are the exception: they are numbered in the order they are
 * written, so the order of steps in RowWriter decides their ids. Each row carries the place of a
 * statement in the chapter files. Object names are added separately, through AddObjectRows.
 */
#include "bake/maps/rows.h"

#include "foundation/quests/quest_records.h"

namespace zorvane::bake::maps {
namespace {

// Object 42 has its name at 100042. Object ids have to stay below 9001, or their names run into
// the fixed texts that start at 109001.
constexpr int kObjectNameBase = 100000;
// Each chapter has a block of 100 from here: the first text of chapter 3 is 110301. A 101st text
// would take the number of the next chapter's first.
constexpr int kChapterTextBase = 110000;
constexpr int kRewardBase = 1000000;
// Stands in the key count of areas that have no keys of their own.
constexpr int kNotByKeys = 99999;
constexpr int kLastChapterWithArcadeBonus = 9;
// In content/strings/chapters.tsv.
constexpr int kMissionHeading = 109001;
constexpr int kAlbumRewardWithBonus = 109002;
constexpr int kAlbumReward = 109003;
constexpr int kRecipeReward = 109004;

using Cells = std::map<std::string, int>;

// Numbers become text here. Cells that hold something else, such as lists, are set on the finished
// row by the caller.
TableRow RowOf(const Statement& source, const Cells& cells) {
  TableRow row{source.where};
  for (const auto& [column, value] : cells) row.cells[column] = std::to_string(value);
  return row;
}

// Works on a copy, and insert leaves a column that is already there as it is.
Cells With(Cells cells, const Reward& reward) {
  cells.insert({{"RewardType1", ToInt(reward.item)}, {"RewardType2", reward.subType}, {"RewardValue", reward.amount}});
  return cells;
}

class RowWriter {
 public:
  RowWriter(const Chapter& chapter, const Story& story, TableSet& tables, StringTable& strings)
      : chapter(chapter),
        header(chapter.Get("chapter")),
        story(story),
        id(story.chapter),
        tables(tables),
        strings(strings) {}

  // Moving a step that calls Text renumbers the strings after it. In an ordinary chapter the title
  // takes number 1, the album 2, the recipe 3 if there is a catch mode, and the quests' requests
  // follow. Areas and missions take none.
  void Write() {
    if (!story.IsEvent()) {
      Add("FO_ChapterData", {{"ChapterID", id}, {"Title", Text(TextsOf(header), header)}});
      WriteAlbum();
      WriteAreas();
      WriteMissions();
    }
    if (!story.catchQuests.empty()) WriteCatchMode();
    for (const Quest& quest : story.quests) WriteQuest(quest);
  }

 private:
  void Add(const std::string& table, const Cells& cells) { tables.Add(table, RowOf(header, cells)); }

  // The count goes up before use, so numbers start at 1 and the block's first number stays free.
  int Text(const Texts& texts, const Statement& source) {
    const int stringId = kChapterTextBase + id * 100 + ++textCount;
    strings.Add(stringId, "", texts, source.where);
    return stringId;
  }

  void WriteQuest(const Quest& quest) {
    using Issue = EQuestGetType;
    // The rewards of a quest are separate rows under one id: quest 305 gives 1000305. A quest
    // without rewards writes -1 and no reward rows.
    const int rewardId = quest.rewards.empty() ? -1 : kRewardBase + quest.id;
    // The two conditions mark their absence differently: without an episode the first is None with
    // 0, without an earlier quest the second is Error with -1.
    tables.Add("FO_QuestData",
               RowOf(*quest.source, {{"QuestID", quest.id},
                                     {"ChapterID", id},
                                     {"QuestType", ToInt(quest.type)},
                                     {"QuestGetType1", ToInt(quest.episode ? Issue::Episode : Issue::None)},
                                     {"QuestGetValue1", quest.episode},
                                     {"QuestGetType2", ToInt(quest.afterQuest ? Issue::Quest : Issue::Error)},
                                     {"QuestGetValue2", quest.afterQuest ? quest.afterQuest : -1},
                                     {"NpcID", quest.character},
                                     {"RewardID", rewardId}}));
    WriteWants("FO_QuestObject", quest.id, quest.wants);
    for (const Reward& reward : quest.rewards) Add("FO_RewardData", With({{"RewardID", rewardId}}, reward));
    // Only a quest with a request uses up a text number.
    if (quest.request)
      Add("FO_QuestDialogueData", {{"QuestID", quest.id}, {"StringID", Text(*quest.request, *quest.source)}});
  }

  void WriteWants(const std::string& table, int questId, const std::vector<Want>& wants) {
    for (const Want& want : wants)
      Add(table, {{"QuestID", questId}, {"FindObjectID", want.object}, {"FindCount", want.count}});
  }

  void WriteAlbum() {
    const Statement& album = chapter.Get("album");
    Add("FO_CollectionDesc", {{"ChapterID", id},
                              {"NameID", Text(TextsOf(album), album)},
                              {"DescID", id <= kLastChapterWithArcadeBonus ? kAlbumRewardWithBonus : kAlbumReward}});
    // Chapter 3 gets 301, 302 and so on, which stays unique while there are fewer than 100 pieces.
    for (int piece = 1; piece <= kPieces; ++piece)
      Add("FO_CollectionData", {{"CollectionID", id * 100 + piece}, {"ChapterID", id}});
  }

  void WriteAreas() {
    // Area 0 gets no row. For the others, a positive key count is written together with
    // EpisodeOpen 1; otherwise the row has kNotByKeys and 0.
    for (int index = 1; index < std::ssize(story.areas); ++index) {
      const int keys = story.areas[index].keys;
      TableRow row = RowOf(header, {{"MapOpenID", id * 100 + index},
                                    {"ChapterID", id},
                                    {"Index", index},
                                    {"NeedKeyCount", keys > 0 ? keys : kNotByKeys},
                                    {"EpisodeOpen", keys > 0}});
      // Set apart from the rest because Cells holds only integers.
      row.cells["QuestIDs"] = "NULL";
      tables.Add("FO_MapOpen", row);
    }
  }

  void WriteMissions() {
    int number = 0;
    // Missions are numbered from 1 within the chapter, in the story's order, so inserting one
    // renumbers those behind it.
    for (const Mission& mission : story.missions) {
      TableRow row = RowOf(header, With({{"Chapter", id},
                                         {"Title", kMissionHeading},
                                         {"MissionID", ++number},
                                         {"FindObjectID", mission.want.object},
                                         {"FindCount", mission.want.count}},
                                        mission.reward));
      // The lookup creates the cell, so a mission without quests still has the column, left empty.
      // Quests 301 and 304 become 301,304.
      std::string& list = row.cells["FOQuestID"];
      for (const int quest : mission.quests) list += (list.empty() ? "" : ",") + std::to_string(quest);
      tables.Add("Event_TazzelMission", row);
    }
  }

  void WriteCatchMode() {
    const Statement& recipe = chapter.Get("recipe");
    Add("Catch_ChapterInfo", {{"ChapterID", id}, {"BoltCount", static_cast<int>(chapter.Number("catch-volts"))}});
    Add("Catch_RecipeDesc", {{"ChapterID", id}, {"NameID", Text(TextsOf(recipe), recipe)}, {"DescID", kRecipeReward}});
    // Three profiles belong to each chapter in a row without gaps: chapter 1 has 1 to 3 and
    // chapter 2 has 4 to 6.
    Add("Catch_RecipeReward", {{"ChapterID", id},
                               {"RewardFrame", id},
                               {"RewardProfile1", 3 * id - 2},
                               {"RewardProfile2", 3 * id - 1},
                               {"RewardProfile3", 3 * id}});
    for (const CatchQuest& quest : story.catchQuests) {
      // An earlier wembel outweighs the episode. Without one, episode 3 is issued by episode with
      // value 2, and episode 1 at once with value 0.
      const int issuedBy = quest.afterWembel   ? kCatchIssuedByWembel
                           : quest.episode > 1 ? kCatchIssuedByEpisode
                                               : kCatchIssuedAtOnce;
      Add("Catch_QuestData", {{"QuestID", quest.id},
                              {"ChapterID", id},
                              {"Episode", quest.episode},
                              {"GetType", issuedBy},
                              {"GetValue", quest.afterWembel ? quest.afterWembel : quest.episode - 1},
                              {"WembelID", quest.wembel},
                              {"RecipeID", quest.recipe}});
      WriteWants("Catch_QuestObject", quest.id, quest.wants);
      // A recipe number of 0 or less means that the quest has no recipe row.
      if (quest.recipe > 0) Add("Catch_RecipeData", {{"RecipeID", quest.recipe}, {"ChapterID", id}});
    }
  }

  const Chapter& chapter;
  const Statement& header;
  const Story& story;
  int id;
  TableSet& tables;
  StringTable& strings;
  // Runs through the whole chapter; a second writer for the same chapter would start over and hand
  // out the same ids.
  int textCount = 0;
};

}  // namespace

void AddObjectRows(const Findable& findable, TableSet& tables, StringTable& strings) {
  const Statement& source = *findable.source;
  strings.Add(kObjectNameBase + findable.id, "", TextsOf(source), source.where);
  const TableRow row = RowOf(source, {{"FindObjectID", findable.id}, {"StringID", kObjectNameBase + findable.id}});
  tables.Add("FO_ObjectName", row);
  // Objects up to this id are listed in both tables and share one string.
  if (findable.id <= kLastCatchObject) tables.Add("Catch_ObjectName", row);
}

void AddStoryRows(const Chapter& chapter, const Story& story, TableSet& tables, StringTable& strings) {
  RowWriter(chapter, story, tables, strings).Write();
}

}  // namespace zorvane::bake::maps
