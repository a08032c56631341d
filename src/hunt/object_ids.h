// What the number of an object, a quest or a chapter says about it. The tables and the maps keep to these ranges.
#pragma once

#include "foundation/quests/quest_records.h"

namespace zorvane {

// Quests above this one can be issued again (repeat, collection and event quests); in catch mode they are bonus stages.
inline constexpr int kLastStoryQuest = 1000;

inline constexpr int kFirstEventChapter = 200000;  // cop and thief
inline constexpr int kFirstFindEventChapter = 300000;

// The episodes that mark a chapter as played to its end.
inline constexpr int kHuntEndEpisode = 14;
inline constexpr int kCatchEndEpisode = kLastCatchEpisode + 1;

// The objects of a catch map.
constexpr bool IsPlainCatchObject(int id) { return id <= 1000; }
constexpr bool IsCatchCharacter(int id) { return id > 1000 && id < 10000; }
constexpr bool IsRecipeItem(int id) { return id > 10000; }
// Stands for all the objects of a bonus stage in its one row.
inline constexpr int kBonusRowObject = 100000;

}  // namespace zorvane
