// The tables of the block puzzle.
#pragma once

#include "foundation/tables/json_def.h"

namespace zorvane {

// One row.
struct Wemtris_ConstValue : JsonDef {
  int PerpectScore = 0;  // for emptying the board
  TABLE_COLUMNS(Wemtris_ConstValue, PerpectScore);
};

// The points for breaking Line lines with one drop.
struct Wemtris_ScoreData : JsonDef {
  int Line = 0;
  int DefaultScore = 0;
  int AddScore = 0;  // for each combo step
  TABLE_COLUMNS(Wemtris_ScoreData, Line, DefaultScore, AddScore);
};

// The draw weights of the 36 shapes in a score band, without its upper end.
struct Wemtris_Block : JsonDef {
  int ScoreMin = 0;
  int ScoreMax = 0;
  int P1 = 0;
  int P2 = 0;
  int P3 = 0;
  int P4 = 0;
  int P5 = 0;
  int P6 = 0;
  int P7 = 0;
  int P8 = 0;
  int P9 = 0;
  int P10 = 0;
  int P11 = 0;
  int P12 = 0;
  int P13 = 0;
  int P14 = 0;
  int P15 = 0;
  int P16 = 0;
  int P17 = 0;
  int P18 = 0;
  int P19 = 0;
  int P20 = 0;
  int P21 = 0;
  int P22 = 0;
  int P23 = 0;
  int P24 = 0;
  int P25 = 0;
  int P26 = 0;
  int P27 = 0;
  int P28 = 0;
  int P29 = 0;
  int P30 = 0;
  int P31 = 0;
  int P32 = 0;
  int P33 = 0;
  int P34 = 0;
  int P35 = 0;
  int P36 = 0;
  int PerSum = 0;
  TABLE_COLUMNS(Wemtris_Block, ScoreMin, ScoreMax, P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11, P12, P13, P14, P15,
                P16, P17, P18, P19, P20, P21, P22, P23, P24, P25, P26, P27, P28, P29, P30, P31, P32, P33, P34, P35, P36,
                PerSum);

  // 0 for a shape outside 1 to 36.
  int GetPiecePer(int shape) const;
};

}  // namespace zorvane
