// The tables of the picture hunt: chapters, quests, their objects, map regions and album pieces.
#pragma once

#include <string>
#include <vector>

#include "foundation/enums.h"
#include "foundation/tables/json_def.h"

namespace zorvane {

// One row.
struct FO_ConstValue : JsonDef {
  int MaxChapter = 0;
  int EnergyMaxCount = 0;
  int EnergyChargeMin = 0;           // minutes for one charge
  int EnergeChargeCount = 0;         // energy that one charge adds
  int RepeatQuestFirstTimeMin1 = 0;  // minutes until a new chapter's first repeat quest opens
  int RepeatQuestFirstTimeMin2 = 0;
  int RepeatQuestCount = 0;    // repeat-quest slots of an ordinary chapter
  int RepeatTimeAdsCount = 0;  // ads that may shorten one wait
  int PreviewModeNpcTimeMin = 0;
  int CatchWembelBonusTime = 0;  // seconds
  int ChapterBuyCost = 0;        // cash
  int PreviewChapter = 0;        // the chapter of the try-out mode
  TABLE_COLUMNS(FO_ConstValue, MaxChapter, EnergyMaxCount, EnergyChargeMin, EnergeChargeCount, RepeatQuestFirstTimeMin1,
                RepeatQuestFirstTimeMin2, RepeatQuestCount, RepeatTimeAdsCount, PreviewModeNpcTimeMin,
                CatchWembelBonusTime, ChapterBuyCost, PreviewChapter);
};

// One row: the experience that the hunt pays.
struct Exp_FO_ConstValue : JsonDef {
  int EpisodeDefault = 0;
  int EpisodeAdd = 0;
  int NpcQuest = 0;    // for each started six hours of a repeat quest's wait
  float BoltCalc = 0;  // volts for a point of experience
  TABLE_COLUMNS(Exp_FO_ConstValue, EpisodeDefault, EpisodeAdd, NpcQuest, BoltCalc);
};

struct FO_ChapterData : JsonDef {
  int ChapterID = 0;
  int Title = 0;
  TABLE_COLUMNS(FO_ChapterData, ChapterID, Title);
};

// A quest, and the two conditions under which it is issued.
struct FO_QuestData : JsonDef {
  int QuestID = 0;
  int ChapterID = 0;
  EQuestType QuestType{};
  EQuestGetType QuestGetType1{};
  int QuestGetValue1 = 0;
  EQuestGetType QuestGetType2{};
  int QuestGetValue2 = 0;
  int NpcID = 0;
  int RewardID = 0;  // a group of FO_RewardData
  TABLE_COLUMNS(FO_QuestData, QuestID, ChapterID, QuestType, QuestGetType1, QuestGetValue1, QuestGetType2,
                QuestGetValue2, NpcID, RewardID);
};

// One kind of object that a quest asks for.
struct FO_QuestObject : JsonDef {
  int QuestID = 0;
  int FindObjectID = 0;
  int FindCount = 0;
  TABLE_COLUMNS(FO_QuestObject, QuestID, FindObjectID, FindCount);
};

struct FO_ObjectName : JsonDef {
  int FindObjectID = 0;
  int StringID = 0;
  TABLE_COLUMNS(FO_ObjectName, FindObjectID, StringID);
};

// What a character says about a quest.
struct FO_QuestDialogueData : JsonDef {
  int QuestID = 0;
  int StringID = 0;
  TABLE_COLUMNS(FO_QuestDialogueData, QuestID, StringID);
};

// A covered region of a map.
struct FO_MapOpen : JsonDef {
  int MapOpenID = 0;
  int ChapterID = 0;
  int Index = 0;         // its place in the chapter's order
  int NeedKeyCount = 0;  // from 99999 up, only a reward opens it
  std::string QuestIDs;  // issued when it opens
  int EpisodeOpen = 0;   // 1: opening it also grants an episode
  TABLE_COLUMNS(FO_MapOpen, MapOpenID, ChapterID, Index, NeedKeyCount, QuestIDs, EpisodeOpen);

  std::vector<int> listQuestIds() const;
};

// A possible reward of a repeat quest. Rows from UID 1000 up are never drawn.
struct FO_RepeatReward : JsonDef {
  int UID = 0;
  int TimeMin = 0;  // the band of waits it pays for, in hours
  int TimeMax = 0;
  EItemClass RewardType1{};
  int RewardType2 = 0;
  int RewardValue = 0;
  float Percent = 0;  // the weights of a band add up to 100
  TABLE_COLUMNS(FO_RepeatReward, UID, TimeMin, TimeMax, RewardType1, RewardType2, RewardValue, Percent);
};

// A piece of a chapter's puzzle album.
struct FO_CollectionData : JsonDef {
  int CollectionID = 0;
  int ChapterID = 0;
  TABLE_COLUMNS(FO_CollectionData, CollectionID, ChapterID);
};

// A chapter's puzzle album.
struct FO_CollectionDesc : JsonDef {
  int ChapterID = 0;
  int NameID = 0;
  int DescID = 0;
  TABLE_COLUMNS(FO_CollectionDesc, ChapterID, NameID, DescID);
};

}  // namespace zorvane
