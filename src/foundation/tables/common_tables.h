// The rows that every part of the game reads: texts, item names and rewards.
#pragma once

#include <string>
#include <vector>

#include "foundation/enums.h"
#include "foundation/tables/json_def.h"

namespace zorvane {

inline constexpr char kStringError[] = "StringError!";

// A text in the three languages. A language that the row lacks reads as the error text.
struct StringData : JsonDef {
  int StringID = 0;
  std::string KR = kStringError;
  std::string EN = kStringError;
  std::string ZH_Hant = kStringError;
  TABLE_COLUMNS(StringData, StringID, KR, EN, ZH_Hant);
};

// The name and description of a kind of item.
struct ItemName : JsonDef {
  EItemClass ItemClassID{};
  int Type2 = 0;  // -1 for keys, album pieces and recipe items
  int NameID = 0;
  int DescID = 0;
  TABLE_COLUMNS(ItemName, ItemClassID, Type2, NameID, DescID);
};

// The reward record of the whole game, whether it comes from this table or is made by ToReward.
struct FO_RewardData : JsonDef {
  int RewardID = 0;  // all rows of one id are paid together
  EItemClass RewardType1{};
  int RewardType2 = 0;  // sub-type or target: tool, quest, chapter, map region, profile...
  int RewardValue = 0;
  TABLE_COLUMNS(FO_RewardData, RewardID, RewardType1, RewardType2, RewardValue);
};

inline FO_RewardData ToReward(EItemClass itemClass, int type2, int value) {
  return {.RewardType1 = itemClass, .RewardType2 = type2, .RewardValue = value};
}

// The reward of any row that has the three reward columns.
template <class Row>
FO_RewardData ToReward(const Row& row) {
  return ToReward(row.RewardType1, row.RewardType2, row.RewardValue);
}

template <class Row>
std::vector<FO_RewardData> ToRewards(const std::vector<Row>& rows) {
  std::vector<FO_RewardData> rewards;
  for (const Row& row : rows) rewards.push_back(ToReward(row));
  return rewards;
}

}  // namespace zorvane
