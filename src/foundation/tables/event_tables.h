// The tables of the events, passes and missions.
#pragma once

#include <string>
#include <vector>

#include "foundation/enums.h"
#include "foundation/tables/json_def.h"
#include "foundation/tables/sidegame_tables.h"
#include "platform/date_time.h"

namespace zorvane {

// A season of an event. A new SeasonID restarts the event, whatever the dates say.
struct Event_Data : JsonDef {
  EEventID EventID{};
  int SeasonID = 0;
  std::string StartDate;  // year-month-day
  std::string EndDate;
  TABLE_COLUMNS(Event_Data, EventID, SeasonID, StartDate, EndDate);

  // Midnight at the start of that day; the game time when the text is no date.
  DateTime dtStartDate() const;
  DateTime dtEndDate() const;
};

// All rows of a day are paid together.
struct Event_Attendance : JsonDef {
  int Day = 0;
  EItemClass RewardType1{};
  int RewardType2 = 0;
  int RewardValue = 0;
  TABLE_COLUMNS(Event_Attendance, Day, RewardType1, RewardType2, RewardValue);
};

// A mission of a hunt chapter.
struct Event_TazzelMission : JsonDef {
  int Chapter = 0;
  int Title = 0;
  int MissionID = 0;
  int FindObjectID = 0;
  std::string FOQuestID;  // the quests whose finds count
  int FindCount = 0;
  EItemClass RewardType1{};
  int RewardType2 = 0;
  int RewardValue = 0;
  TABLE_COLUMNS(Event_TazzelMission, Chapter, Title, MissionID, FindObjectID, FOQuestID, FindCount, RewardType1,
                RewardType2, RewardValue);

  std::vector<int> iFOQuestIDs() const;
};

// A reward of the stop-the-clock event; a group's minutes are those of its first row.
struct Event_TimeGod : JsonDef {
  int Group = 0;
  int TimeMin = 0;
  EItemClass RewardType1{};
  int RewardType2 = 0;
  int RewardValue = 0;
  TABLE_COLUMNS(Event_TimeGod, Group, TimeMin, RewardType1, RewardType2, RewardValue);
};

// A season of the season pass.
struct Event_FOPassInfo : JsonDef {
  int FOPassID = 0;
  std::string StartDate;  // month-day
  std::string EndDate;
  TABLE_COLUMNS(Event_FOPassInfo, FOPassID, StartDate, EndDate);

  // The first and the last second of the season in the current year; the game time when the text is no date.
  DateTime dtStartDate() const;
  DateTime dtEndDate() const;
};

// A level of the season pass.
struct Event_FOPassReward : JsonDef {
  int FOPassID = 0;
  int Level = 0;
  int UseEnergy = 0;  // spent since the season began
  EItemClass Default_RewardType1{};
  int Default_RewardType2 = 0;
  int Default_RewardValue = 0;
  EItemClass Paid1_RewardType1{};
  int Paid1_RewardType2 = 0;
  int Paid1_RewardValue = 0;
  EItemClass Paid2_RewardType1{};
  int Paid2_RewardType2 = 0;
  int Paid2_RewardValue = 0;
  TABLE_COLUMNS(Event_FOPassReward, FOPassID, Level, UseEnergy, Default_RewardType1, Default_RewardType2,
                Default_RewardValue, Paid1_RewardType1, Paid1_RewardType2, Paid1_RewardValue, Paid2_RewardType1,
                Paid2_RewardType2, Paid2_RewardValue);
};

// A level of the volt pass.
struct Event_BoltPassReward : JsonDef {
  int Level = 0;
  int UseEnergy = 0;
  EItemClass Default_RewardType1{};
  int Default_RewardType2 = 0;
  int Default_RewardValue = 0;
  EItemClass Paid1_RewardType1{};
  int Paid1_RewardType2 = 0;
  int Paid1_RewardValue = 0;
  EItemClass Paid2_RewardType1{};
  int Paid2_RewardType2 = 0;
  int Paid2_RewardValue = 0;
  TABLE_COLUMNS(Event_BoltPassReward, Level, UseEnergy, Default_RewardType1, Default_RewardType2, Default_RewardValue,
                Paid1_RewardType1, Paid1_RewardType2, Paid1_RewardValue, Paid2_RewardType1, Paid2_RewardType2,
                Paid2_RewardValue);
};

// A daily mission.
struct Event_DailyQuest : JsonDef {
  int QuestID = 0;  // 1 free, 2 energy, 3 coins, 4 volts, 5 missions claimed, 6 ads
  int Title = 0;
  int QuestValue = 0;  // the target
  EItemClass RewardType1{};
  int RewardType2 = 0;
  int RewardValue = 0;
  TABLE_COLUMNS(Event_DailyQuest, QuestID, Title, QuestValue, RewardType1, RewardType2, RewardValue);
};

// A day of the log-in reward.
struct Event_ZimzamOpenReward : JsonDef {
  int Day = 0;
  EItemClass RewardType1{};
  int RewardType2 = 0;
  int RewardValue = 0;
  TABLE_COLUMNS(Event_ZimzamOpenReward, Day, RewardType1, RewardType2, RewardValue);
};

// A level of the quiz ladder and of the speed quiz.
struct Event_ZimzamQuizReward : JsonDef {
  int Level = 0;
  EItemClass RewardType1{};
  int RewardType2 = 0;
  int RewardValue = 0;
  TABLE_COLUMNS(Event_ZimzamQuizReward, Level, RewardType1, RewardType2, RewardValue);
};

// A question of the quiz ladder.
struct Event_QuizData : Lulo_QuizData {
  int Level = 0;
  std::string Category_KR;
  std::string Category_EN;
  std::string Category_CH;
  TABLE_COLUMNS(Event_QuizData, QuizID, Question_KR, Answer_KR, Choice_1_KR, Choice_2_KR, Choice_3_KR, Question_EN,
                Answer_EN, Choice_1_EN, Choice_2_EN, Choice_3_EN, Question_CH, Answer_CH, Choice_1_CH, Choice_2_CH,
                Choice_3_CH, Level, Category_KR, Category_EN, Category_CH);
};

// What the card UID of the cop-and-thief board pays in a round.
struct Event_NewYearReward : JsonDef {
  int UID = 0;
  int Round = 0;
  EItemClass RewardType1{};
  int RewardType2 = 0;
  int RewardValue = 0;
  TABLE_COLUMNS(Event_NewYearReward, UID, Round, RewardType1, RewardType2, RewardValue);
};

// A step of the find event.
struct Event_FindWembel : JsonDef {
  int NpcID = 0;
  int QuestValue = 0;  // finds of that character in all
  EItemClass RewardType1{};
  int RewardType2 = 0;
  int RewardValue = 0;
  TABLE_COLUMNS(Event_FindWembel, NpcID, QuestValue, RewardType1, RewardType2, RewardValue);
};

// A goal of the try-out mode pays all rows of its GetID.
struct Event_Preview : JsonDef {
  int GetID = 0;
  EItemClass RewardType1{};
  int RewardType2 = 0;
  int RewardValue = 0;
  TABLE_COLUMNS(Event_Preview, GetID, RewardType1, RewardType2, RewardValue);
};

// One row: the track race.
struct Event_TaiwanRunConstValue : JsonDef {
  std::string EndDate;    // year-month-day
  float BrindlowMax = 0;  // laps that each rival has run by the end
  float TazzelMax = 0;
  float BoosterAddPer = 0;  // percent of a lap that one drink adds
  TABLE_COLUMNS(Event_TaiwanRunConstValue, EndDate, BrindlowMax, TazzelMax, BoosterAddPer);

  // Midnight at the start of that day; the game time when the text is no date.
  DateTime dtEndDate() const;
};

struct Event_TaiwanRunCapsuleReward : JsonDef {
  int LAP = 0;  // from 0; the rows of lap 30 serve every lap without its own
  int CapsuleID = 0;
  EItemClass RewardType1{};
  int RewardType2 = 0;
  int RewardValue = 0;
  TABLE_COLUMNS(Event_TaiwanRunCapsuleReward, LAP, CapsuleID, RewardType1, RewardType2, RewardValue);
};

// The finish lottery pays all rows of one set.
struct Event_TaiwanRunFinishReward : JsonDef {
  int Set = 0;
  EItemClass RewardType1{};
  int RewardType2 = 0;
  int RewardValue = 0;
  TABLE_COLUMNS(Event_TaiwanRunFinishReward, Set, RewardType1, RewardType2, RewardValue);
};

}  // namespace zorvane
