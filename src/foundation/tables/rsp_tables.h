// The tables of the rock-paper-scissors game.
#pragma once

#include "foundation/tables/json_def.h"

namespace zorvane {

// Applies from MinWin to MaxWin wins.
struct RSP_RoundData : JsonDef {
  int Round = 0;
  int MentID = 0;  // the opponent's line
  int MinWin = 0;
  int MaxWin = 0;
  float GaugeTime = 0;  // seconds to answer
  float RSPTime = 0;    // speed of the shaking hand
  TABLE_COLUMNS(RSP_RoundData, Round, MentID, MinWin, MaxWin, GaugeTime, RSPTime);
};

// The points of a right answer in a round, by timing grade.
struct RSP_ScoreData : JsonDef {
  int Round = 0;
  int Timing1 = 0;
  int Timing2 = 0;
  int Timing3 = 0;
  int Timing4 = 0;
  int Timing5 = 0;
  int Timing6 = 0;
  TABLE_COLUMNS(RSP_ScoreData, Round, Timing1, Timing2, Timing3, Timing4, Timing5, Timing6);

  // 0 for a grade outside 1 to 6.
  int GetTiming(int timing) const;
};

// The grade of an answer that used more than MinPercent and at most MaxPercent of its time.
struct RSP_TimingData : JsonDef {
  int Timing = 0;
  float MinPercent = 0;
  float MaxPercent = 0;
  TABLE_COLUMNS(RSP_TimingData, Timing, MinPercent, MaxPercent);
};

struct RSP_ComboMulti : JsonDef {
  int Combo = 0;
  float Multiplier = 0;
  TABLE_COLUMNS(RSP_ComboMulti, Combo, Multiplier);
};

}  // namespace zorvane
