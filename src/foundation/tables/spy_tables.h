// The tables of the spy game.
#pragma once

#include <string>
#include <vector>

#include "foundation/enums.h"
#include "foundation/tables/json_def.h"

namespace zorvane {

struct SPY_RoundData : JsonDef {
  int Round = 0;
  float DoorMin = 0;  // seconds between two openings
  float DoorMax = 0;
  int MaxDoorCount = 0;       // open at once
  int GoalDoorOpenCount = 0;  // openings in the round
  float Wembel = 0;           // percent weights: spy, spy with a hostage, innocent; the box takes the rest
  float WembelNPC = 0;
  float NPC = 0;
  float Box = 0;
  float BlackWR = 0;  // percent of the spies
  float RedWR = 0;
  std::string NpcIDs;  // the innocents that may appear
  TABLE_COLUMNS(SPY_RoundData, Round, DoorMin, DoorMax, MaxDoorCount, GoalDoorOpenCount, Wembel, WembelNPC, NPC, Box,
                BlackWR, RedWR, NpcIDs);

  std::vector<int> ltNpcIDs() const;
};

// Seconds after its door opened at which an occupant acts.
struct SPY_TimeValue : JsonDef {
  ESpyType ObjectType{};
  float Attack = 0;  // or leaves
  float AttackReady = 0;
  float NpcRun = 0;
  TABLE_COLUMNS(SPY_TimeValue, ObjectType, Attack, AttackReady, NpcRun);
};

// One row. The percents are shares of a spy's attack time.
struct SPY_ConstValue : JsonDef {
  float Percent1 = 0;
  float Percent2 = 0;
  float ComboMulti = 0;
  float ComboPercent = 0;
  TABLE_COLUMNS(SPY_ConstValue, Percent1, Percent2, ComboMulti, ComboPercent);
};

// The points of a round.
struct SPY_ScoreData : JsonDef {
  int Round = 0;
  int Percent1 = 0;  // a spy, by reaction grade
  int Percent2 = 0;
  int Percent3 = 0;
  int Box = 0;
  int NPC = 0;
  int WembelNPC = 0;
  TABLE_COLUMNS(SPY_ScoreData, Round, Percent1, Percent2, Percent3, Box, NPC, WembelNPC);
};

}  // namespace zorvane
