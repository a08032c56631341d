// What the side games keep and look up: the pending visit, each game's difficulty level, and the values and the prize
// that follow from them.
#pragma once

#include "foundation/records/user_data_wrapper.h"
#include "foundation/tables/sidegame_tables.h"

namespace zorvane {

// The GameID of the tables and records.
enum class SideGameId { Cone = 1, Dynamite, CarrotRocket, Hat, Quiz, StopWatch };

inline constexpr int kEasiestLevel = 1;
inline constexpr int kHardestLevel = 3;

// The current chapter's visit, or null.
const PLuloShopData* PendingVisit();
bool IsReady(const PLuloShopData& visit);
// Spends the current chapter's visit on a game and has the next one issued. Answers its reward id, or -1 without one.
int UseVisit();

// A game that was never played gets its record here.
int LevelOf(SideGameId game);
void RecordWin(SideGameId game);
void RecordLoss(SideGameId game);

// The level's row, else the game's first. Null, and logged, when it has none.
const Lulo_GameValue* ValuesOf(SideGameId game, int level);
// What a win pays. Null, and logged, when there is no such row.
const Lulo_RewardData* PrizeOf(SideGameId game, int rewardID);

}  // namespace zorvane
