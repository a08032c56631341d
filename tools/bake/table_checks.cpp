/*
 * Checks the finished tables for broken references, doubled ids, gaps between bands and weights
 * that do not add up, and reports each fault to the baker. The lists at the top say which columns
 * are concerned, and Checker::Run applies them one after another. Reward pictures are looked up
 * among the baker's outputs, so they have to be there before CheckTables is called. `strict`
 * decides whether an empty table is itself a fault or a reason to skip what depends on it.
 */
#include "bake/table_checks.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "foundation/enums.h"
#include "platform/format.h"

namespace zorvane::bake {
namespace {

// Allows for rounding in fractional weights: a total of 99.995 passes for 100, and 99.9 does not.
constexpr double kTolerance = 0.01;
constexpr double kWholeInPercent = 100;
// Rows with this UID or a higher one are left out of both the band check and the percent check.
constexpr int kFirstUndrawnRepeatReward = 1000;
// The weight columns run from P1 to P36.
constexpr int kWemtrisShapeCount = 36;

struct Column {
  const char* table;
  const char* name;
};

// Looked for in the rows of every table, so a new column with one of these names is taken for a
// string id wherever it stands.
constexpr const char* kStringColumns[] = {"Title", "NameID", "DescID", "StringID", "MentID"};

constexpr Column kUniqueIds[] = {
    {"FO_QuestData", "QuestID"},
    {"FO_ChapterData", "ChapterID"},
    {"FO_MapOpen", "MapOpenID"},
    {"FO_CollectionData", "CollectionID"},
    {"FO_ObjectName", "FindObjectID"},
    {"FO_RepeatReward", "UID"},
    {"Catch_QuestData", "QuestID"},
    {"Catch_RecipeData", "RecipeID"},
    {"LevelData", "Level"},
    {"ShopData", "UID"},
    {"GamePackData", "GamePackType"},
    {"StampBookData", "StampBookID"},
    {"Lulo_GameData", "GameID"},
    {"Event_FOPassInfo", "FOPassID"},
};

// An id above 0 in the first column must be found in the second.
constexpr std::pair<Column, Column> kReferences[] = {
    {{"FO_QuestData", "RewardID"}, {"FO_RewardData", "RewardID"}},
    {{"FO_QuestObject", "QuestID"}, {"FO_QuestData", "QuestID"}},
    {{"FO_QuestDialogueData", "QuestID"}, {"FO_QuestData", "QuestID"}},
    {{"FO_CollectionData", "ChapterID"}, {"FO_CollectionDesc", "ChapterID"}},
    {{"Catch_QuestObject", "QuestID"}, {"Catch_QuestData", "QuestID"}},
    {{"Catch_RecipeData", "ChapterID"}, {"Catch_RecipeDesc", "ChapterID"}},
    {{"TrophyData", "RewardID"}, {"TrophyReward", "RewardID"}},
    {{"ShopData", "BeforeUID"}, {"ShopData", "UID"}},
    {{"ShopGoodsData", "UID"}, {"ShopData", "UID"}},
    {{"StampData", "StampBookID"}, {"StampBookData", "StampBookID"}},
    {{"Lulo_GameValue", "GameID"}, {"Lulo_GameData", "GameID"}},
    {{"Event_FOPassInfo", "FOPassID"}, {"Event_FOPassReward", "FOPassID"}},
};

struct Bands {
  const char* table;
  const char* from;
  const char* to;
  // From the end of a band to the start of the next: 1 where both ends belong to a band of whole numbers.
  int step;
};

constexpr Bands kBands[] = {
    {"FO_RepeatReward", "TimeMin", "TimeMax", 1},         {"Catch_BonusReward", "FindCountMin", "FindCountMax", 1},
    {"WR_ScoreData", "Distance_S", "Distance_E", 1},      {"RSP_RoundData", "MinWin", "MaxWin", 1},
    {"Rhythm_Combo", "ComboMin", "ComboMax", 1},          {"WR_SpeedData", "MinSpeed", "MaxSpeed", 0},
    {"WR_CarSpawnData", "MinDistance", "MaxDistance", 0}, {"WR_ObstacleData", "MinDistance", "MaxDistance", 0},
    {"RSP_TimingData", "MinPercent", "MaxPercent", 0},    {"Wemtris_Block", "ScoreMin", "ScoreMax", 0},
};

// The columns of each row that add up to 100. The last takes the rest, and so may be left out.
constexpr std::pair<const char*, const char*> kPercentWeights[] = {
    {"WR_CarSpawnData", "BlueCar PurpleCar YellowCar YellowTruck"},
    {"WR_ObstacleData", "H_DumpTruck V_DumpTruck M_DumpTruck"},
    {"SPY_RoundData", "Wembel WembelNPC NPC Box"},
};

constexpr const char* kTablesReadByFirstRow[] = {
    "FO_ConstValue",   "Exp_FO_ConstValue", "Exp_Game_ConstValue", "GamePackConstValue", "Lulo_ConstValue",
    "WR_ConstValue",   "SPY_ConstValue",    "Wemtris_ConstValue",  "Rhythm_ConstValue",  "Event_TaiwanRunConstValue",
    "FO_RepeatReward",
};

// The rows that a draw or a band lookup can land on.
std::vector<TableRow> RowsInPlay(const TableSet& tables, const std::string& table) {
  // Works on a copy, so that removing rows leaves the table as it was.
  std::vector<TableRow> rows = tables.Rows(table);
  if (table == "FO_RepeatReward") {
    std::erase_if(rows, [](const TableRow& row) { return row.Int("UID") >= kFirstUndrawnRepeatReward; });
  }
  return rows;
}

double Sum(const TableRow& row, const std::vector<std::string>& columns) {
  double sum = 0;
  for (const std::string& column : columns) sum += row.Number(column);
  return sum;
}

class Checker {
 public:
  Checker(const TableSet& tables, const StringTable& strings, Baker& baker, bool strict)
      : tables(tables), strings(strings), baker(baker), strict(strict) {}

  void Run() {
    for (const auto& [table, rows] : tables.All()) {
      for (const TableRow& row : rows) {
        CheckStrings(row);
        CheckRewards(row);
      }
    }
    // The checks from here on follow the fixed lists and look up their tables by name, unlike the
    // loop above, which visits whatever tables there are.
    for (const Column& id : kUniqueIds) CheckUnique(id);
    for (const auto& [from, to] : kReferences) CheckReference(from, to);
    for (const Bands& bands : kBands) CheckBands(bands);
    CheckWeights();
    for (const char* table : kTablesReadByFirstRow) {
      // Here the origin is the name of the table, since there is no row to point to.
      if (strict && tables.Rows(table).empty()) baker.Report(table, "is empty, but the game reads its first row");
    }
  }

 private:
  void CheckStrings(const TableRow& row) {
    for (const char* column : kStringColumns) {
      const int id = row.Int(column);
      // An id of 0 or below means that the row has no text.
      if (id > 0 && !strings.Has(id)) baker.Report(row.origin, Format("{0}: there is no string {1}", column, id));
    }
  }

  // A row may hold several rewards, in columns such as RewardType1_2 and Paid1_RewardType1.
  void CheckRewards(const TableRow& row) {
    // Goes through the cells that the row has, because the names vary. The replacement keeps what
    // stands around the match, so Paid1_RewardType1 is paired with Paid1_RewardType2, and
    // RewardType1_2 with RewardType2_2.
    for (const auto& [column, cell] : row.cells) {
      if (column.find("RewardType1") == column.npos) continue;
      const std::string subTypeColumn = ReplaceAll(column, "RewardType1", "RewardType2");
      const std::string fault = RewardFault(static_cast<EItemClass>(row.Int(column)), row.Int(subTypeColumn));
      if (!fault.empty()) baker.Report(row.origin, subTypeColumn + ": " + fault);
    }
  }

  // Returns an empty string when nothing is wrong. Only classes whose second type names a picture,
  // a quest or an area are examined; the others pass.
  std::string RewardFault(EItemClass itemClass, int subType) const {
    const auto unlessBaked = [&](const char* keyFormat) {
      // The key has no extension: sub-type 7 of an FOItem gives Item/Tool7, and the output looked
      // for is Item/Tool7.png.
      const std::string key = Format(keyFormat, subType);
      return baker.Outputs().contains(key + ".png") ? "" : "there is no picture " + key;
    };
    switch (itemClass) {
      case EItemClass::FOItem:
        return unlessBaked("Item/Tool{0}");
      case EItemClass::Profile:
        return unlessBaked("Profile/Profile_{0:000}");
      case EItemClass::Frame:
        return unlessBaked("ProfileOutline/Outline_{0:000}");
      case EItemClass::GetFOQuest:
        return Lacks({"FO_QuestData", "QuestID"}, subType) ? Format("there is no quest {0}", subType) : "";
      case EItemClass::MapOpen:
        return Lacks({"FO_MapOpen", "MapOpenID"}, subType) ? Format("there is no area {0}", subType) : "";
      default:
        return "";
    }
  }

  bool Lacks(const Column& column, int id) const {
    const std::vector<TableRow>& rows = tables.Rows(column.table);
    // In an empty table nothing can be found, so without `strict` the id is given the benefit of
    // the doubt.
    if (rows.empty()) return strict;
    const std::string name = column.name;
    const std::string text = std::to_string(id);
    // Compares text, so the cell has to be written just as the number prints: 12 matches "12" but
    // not "012".
    return std::none_of(rows.begin(), rows.end(), [&](const TableRow& row) { return row.Text(name) == text; });
  }

  void CheckUnique(const Column& id) {
    std::map<int, std::string> originOfId;
    for (const TableRow& row : tables.Rows(id.table)) {
      // The first row with an id stays in the map, so a third one is reported against the first as
      // well, and it is always the later row that is blamed.
      const auto [earlier, isNew] = originOfId.emplace(row.Int(id.name), row.origin);
      if (!isNew)
        baker.Report(row.origin, Format("{0} {1} is already at {2}", id.name, earlier->first, earlier->second));
    }
  }

  void CheckReference(const Column& from, const Column& to) {
    // Without `strict`, an empty target table would make every reference to it a fault, so the
    // check is skipped.
    if (!strict && tables.Rows(to.table).empty()) return;
    std::set<int> known;
    for (const TableRow& row : tables.Rows(to.table)) known.insert(row.Int(to.name));
    for (const TableRow& row : tables.Rows(from.table)) {
      const int id = row.Int(from.name);
      // 0 and below stand for no reference.
      if (id > 0 && !known.contains(id))
        baker.Report(row.origin, Format("{0} {1} is not in {2}", from.name, id, to.table));
    }
  }

  void CheckBands(const Bands& bands) {
    std::vector<TableRow> rows = RowsInPlay(tables, bands.table);
    if (rows.empty()) return;
    // Gaps can be found in one pass only if the bands are in order of their start; the rows of a
    // table need not be.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const TableRow& a, const TableRow& b) { return a.Number(bands.from) < b.Number(bands.from); });
    // Begins at the lowest start, so what lies below the first band is not reported.
    double reach = rows.front().Number(bands.from);
    for (const TableRow& row : rows) {
      const double from = row.Number(bands.from);
      // With step 1, a band up to 9 may be followed by one from 10, while one from 11 leaves a
      // gap. With step 0, the next band has to start at 9 or below.
      if (from > reach + bands.step) {
        baker.Report(row.origin, "no band covers the gap from " + NumberText(reach) + " to " + NumberText(from));
      }
      // Bands may overlap, and a short one inside a long one must not pull the reach back. After 0
      // to 50 and 10 to 20 it stays at 50, so a whole-number band from 51 still connects.
      reach = std::max(reach, row.Number(bands.to));
    }
  }

  void CheckWeights() {
    for (const auto& [table, names] : kPercentWeights) {
      const std::vector<std::string> columns = Words(names);
      for (const TableRow& row : tables.Rows(table)) {
        const double total = Sum(row, columns);
        // If the last column is left out, a total of 90 is fine because the remaining 10 fall to
        // it, but 110 is not. If it is written, the total has to be 100.
        if (row.cells.contains(columns.back()) || total > kWholeInPercent) CheckTotal(row, total, kWholeInPercent);
      }
    }

    std::vector<std::string> shapes;
    for (int shape = 1; shape <= kWemtrisShapeCount; ++shape) shapes.push_back(Format("P{0}", shape));
    for (const TableRow& row : tables.Rows("Wemtris_Block")) {
      // These weights are measured against the total that the row itself states, and a row without
      // one is not checked.
      if (row.cells.contains("PerSum")) CheckTotal(row, Sum(row, shapes), row.Number("PerSum"));
    }

    // The rewards of one time band are drawn against each other, so rows with the same limits are
    // added up together: 60 and 40 in two rows make a full band.
    std::map<std::pair<int, int>, std::vector<TableRow>> rowsOfBand;
    for (const TableRow& row : RowsInPlay(tables, "FO_RepeatReward")) {
      rowsOfBand[{row.Int("TimeMin"), row.Int("TimeMax")}].push_back(row);
    }
    for (const auto& [band, rows] : rowsOfBand) {
      double total = 0;
      for (const TableRow& row : rows) total += row.Number("Percent");
      // The fault belongs to the band as a whole and is reported at its first row.
      CheckTotal(rows.front(), total, kWholeInPercent);
    }
  }

  void CheckTotal(const TableRow& row, double total, double expected) {
    if (std::abs(total - expected) <= kTolerance) return;
    baker.Report(row.origin, "the weights total " + NumberText(total) + ", not " + NumberText(expected));
  }

  const TableSet& tables;
  const StringTable& strings;
  Baker& baker;
  bool strict;
};

}  // namespace

void CheckTables(const TableSet& tables, const StringTable& strings, Baker& baker, bool strict) {
  Checker(tables, strings, baker, strict).Run();
}

}  // namespace zorvane::bake
