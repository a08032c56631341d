// The tables of the lobby: levels, mail, profile pictures, the balloon ad and stamps.
#pragma once

#include <string>

#include "foundation/enums.h"
#include "foundation/tables/json_def.h"
#include "platform/date_time.h"

namespace zorvane {

// What it takes to leave a level, and the three rewards for it.
struct LevelData : JsonDef {
  int Level = 0;
  int NeedExp = 0;
  EItemClass RewardType1_1{};
  int RewardType2_1 = 0;
  int RewardValue_1 = 0;
  EItemClass RewardType1_2{};
  int RewardType2_2 = 0;
  int RewardValue_2 = 0;
  EItemClass RewardType1_3{};
  int RewardType2_3 = 0;
  int RewardValue_3 = 0;
  TABLE_COLUMNS(LevelData, Level, NeedExp, RewardType1_1, RewardType2_1, RewardValue_1, RewardType1_2, RewardType2_2,
                RewardValue_2, RewardType1_3, RewardType2_3, RewardValue_3);
};

// A gift in the mailbox.
struct MailData : JsonDef {
  int MailUID = 0;
  int Title = 0;
  std::string StartDate;  // year-month-day
  std::string EndDate;
  int RemainDay = 0;
  EItemClass RewardType1{};
  int RewardType2 = 0;
  int RewardValue = 0;
  TABLE_COLUMNS(MailData, MailUID, Title, StartDate, EndDate, RemainDay, RewardType1, RewardType2, RewardValue);

  // Midnight at the start of that day; the game time when the text is no date.
  DateTime dtStartDate() const;
  DateTime dtEndDate() const;
};

// A profile picture or a frame.
struct ProfileFrameDesc : JsonDef {
  EItemClass ItemClassID{};
  int Type2 = 0;
  std::string ShowTime;  // year-month-day
  int DescID = 0;        // how to get it
  TABLE_COLUMNS(ProfileFrameDesc, ItemClassID, Type2, ShowTime, DescID);

  // Midnight at the start of that day; the game time when the text is no date.
  DateTime dtShowTime() const;
};

struct BallonAdsReward : JsonDef {
  EItemClass RewardType1{};
  int RewardType2 = 0;
  int RewardValue = 0;
  TABLE_COLUMNS(BallonAdsReward, RewardType1, RewardType2, RewardValue);
};

struct StampBookData : JsonDef {
  int StampBookID = 0;
  int NameID = 0;
  TABLE_COLUMNS(StampBookData, StampBookID, NameID);
};

// A stamp and its mission. Book b holds the stamps 6b - 5 to 6b.
struct StampData : JsonDef {
  int StampUID = 0;
  int StampBookID = 0;
  int NameID = 0;
  int DescID = 0;
  ECollectionType CollectionType1{};
  int CollectionType2 = 0;  // -1 for any
  int TargetValue = 0;      // -1 marks a hidden stamp
  TABLE_COLUMNS(StampData, StampUID, StampBookID, NameID, DescID, CollectionType1, CollectionType2, TargetValue);
};

}  // namespace zorvane
