// The tables of the rhythm game.
#pragma once

#include "foundation/enums.h"
#include "foundation/tables/json_def.h"

namespace zorvane {

// Slot Num, from 1, of the chart GroupID.
struct Rhythm_NoteData : JsonDef {
  int GroupID = 0;
  int Num = 0;
  ERhythmNote RValue{};
  ERhythmNote LValue{};
  TABLE_COLUMNS(Rhythm_NoteData, GroupID, Num, RValue, LValue);
};

// One row.
struct Rhythm_ConstValue : JsonDef {
  int Score_Bad = 0;
  int Score_Good = 0;
  int Score_Perfect = 0;
  float TimeValue = 0;         // the full gauge
  float TimeValue_Second = 0;  // drained each second
  float TimeValue_Miss = 0;    // added for a judgement
  float TimeValue_Bad = 0;
  float TimeValue_Good = 0;
  float TimeValue_Perfect = 0;
  float RoundTime = 0;  // added when a round starts
  TABLE_COLUMNS(Rhythm_ConstValue, Score_Bad, Score_Good, Score_Perfect, TimeValue, TimeValue_Second, TimeValue_Miss,
                TimeValue_Bad, TimeValue_Good, TimeValue_Perfect, RoundTime);
};

// The score multiplier of a combo range; both ends count.
struct Rhythm_Combo : JsonDef {
  int ComboMin = 0;
  int ComboMax = 0;
  float Ratio = 0;
  TABLE_COLUMNS(Rhythm_Combo, ComboMin, ComboMax, Ratio);
};

}  // namespace zorvane
