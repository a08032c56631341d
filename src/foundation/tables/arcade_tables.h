// The tables that the six arcade games share. Each game's own tables have a header of their own.
#pragma once

#include "foundation/enums.h"
#include "foundation/tables/json_def.h"

namespace zorvane {

// An arcade game.
struct GamePackData : JsonDef {
  EGamePackType GamePackType{};
  int NameID = 0;
  int NeedOpenCount = 0;   // volts that unlock it
  int NeedEnterCount = 0;  // coins for one play
  int Rank1Score = 0;      // the top score of its ranking
  int RankMinus = 0;       // the step between two ranks
  TABLE_COLUMNS(GamePackData, GamePackType, NameID, NeedOpenCount, NeedEnterCount, Rank1Score, RankMinus);
};

// One row.
struct GamePackConstValue : JsonDef {
  int GameCoinAddCount = 5;  // coins given each day
  TABLE_COLUMNS(GamePackConstValue, GameCoinAddCount);
};

// One row. A result pays Default + score / (the game's divisor) experience, up to MaxExp.
struct Exp_Game_ConstValue : JsonDef {
  int Default = 0;
  int MaxExp = 0;
  int CouponCalc = 0;  // coupons are the experience less this, and at least 1
  int WR_Add = 0;
  int RSP_Add = 0;
  int SPY_Add = 0;
  int Wemtris_Add = 0;
  int Waitlist_Add = 0;
  int VudIvere_Add = 0;
  TABLE_COLUMNS(Exp_Game_ConstValue, Default, MaxExp, CouponCalc, WR_Add, RSP_Add, SPY_Add, Wemtris_Add, Waitlist_Add,
                VudIvere_Add);
};

// One trophy grade of a game.
struct TrophyData : JsonDef {
  EGamePackType GamePackType{};
  ETrophyType TrophyType{};
  double ConditionValue = 0;
  int RewardID = 0;  // a group of TrophyReward
  TABLE_COLUMNS(TrophyData, GamePackType, TrophyType, ConditionValue, RewardID);
};

struct TrophyReward : JsonDef {
  int RewardID = 0;
  EItemClass RewardType1{};
  int RewardType2 = 0;
  int RewardValue = 0;
  TABLE_COLUMNS(TrophyReward, RewardID, RewardType1, RewardType2, RewardValue);
};

struct TipString : JsonDef {
  int StringID = 0;
  TABLE_COLUMNS(TipString, StringID);
};

}  // namespace zorvane
