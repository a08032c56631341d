// The tables of catch mode: its quests, recipe books and bonus stages.
#pragma once

#include "foundation/enums.h"
#include "foundation/tables/json_def.h"

namespace zorvane {

// A chapter without a row has no catch mode.
struct Catch_ChapterInfo : JsonDef {
  int ChapterID = 0;
  int BoltCount = 0;  // volts that open it
  TABLE_COLUMNS(Catch_ChapterInfo, ChapterID, BoltCount);
};

struct Catch_QuestData : JsonDef {
  int QuestID = 0;
  int ChapterID = 0;
  int Episode = 0;
  int GetType = 0;  // -1 at once, 1 when character GetValue is caught, 2 when episode GetValue is cleared
  int GetValue = 0;
  int WembelID = 0;  // the character to catch first, or -1
  int RecipeID = 0;  // or -1
  int PopupType = 0;
  TABLE_COLUMNS(Catch_QuestData, QuestID, ChapterID, Episode, GetType, GetValue, WembelID, RecipeID, PopupType);
};

struct Catch_QuestObject : JsonDef {
  int QuestID = 0;
  int FindObjectID = 0;
  int FindCount = 0;
  TABLE_COLUMNS(Catch_QuestObject, QuestID, FindObjectID, FindCount);
};

struct Catch_ObjectName : JsonDef {
  int FindObjectID = 0;
  int StringID = 0;
  TABLE_COLUMNS(Catch_ObjectName, FindObjectID, StringID);
};

// A line that a caught character may say.
struct Catch_FindObjectString : JsonDef {
  int ID = 0;
  int StringID = 0;
  TABLE_COLUMNS(Catch_FindObjectString, ID, StringID);
};

// A recipe item; its id is 10000 + 100 x chapter + piece.
struct Catch_RecipeData : JsonDef {
  int RecipeID = 0;
  int ChapterID = 0;
  TABLE_COLUMNS(Catch_RecipeData, RecipeID, ChapterID);
};

// A chapter's recipe book.
struct Catch_RecipeDesc : JsonDef {
  int ChapterID = 0;
  int NameID = 0;
  int DescID = 0;
  TABLE_COLUMNS(Catch_RecipeDesc, ChapterID, NameID, DescID);
};

// What a complete recipe book pays.
struct Catch_RecipeReward : JsonDef {
  int ChapterID = 0;
  int RewardFrame = 0;
  int RewardProfile1 = 0;
  int RewardProfile2 = 0;
  int RewardProfile3 = 0;
  TABLE_COLUMNS(Catch_RecipeReward, ChapterID, RewardFrame, RewardProfile1, RewardProfile2, RewardProfile3);
};

// What a band of bonus-stage finds pays; both ends count.
struct Catch_BonusReward : JsonDef {
  int FindCountMin = 0;
  int FindCountMax = 0;
  EItemClass RewardType1{};
  int RewardType2 = 0;
  int RewardCount = 0;
  TABLE_COLUMNS(Catch_BonusReward, FindCountMin, FindCountMax, RewardType1, RewardType2, RewardCount);
};

}  // namespace zorvane
