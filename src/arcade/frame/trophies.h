// The six trophy grades of an arcade game: which comes next, and how each is named, pictured and described.
#pragma once

#include <string>

#include "engine/draw/sprite.h"
#include "foundation/tables/arcade_tables.h"

namespace zorvane {

// The highest grade that the player holds.
ETrophyType TrophyGradeOf(EGamePackType pack);
// The grade to aim for; Legend stays Legend.
ETrophyType NextTrophyGrade(EGamePackType pack);
const TrophyData* FindTrophyRow(EGamePackType pack, ETrophyType grade);

// A grade that does not exist reads as Bronze.
std::string TrophyName(ETrophyType grade);
Sprite TrophyPicture(ETrophyType grade);

// What the trophy takes, as a plain figure ("25 wins") and as a task ("Win 25 times").
std::string TrophyConditionText(const TrophyData& trophy);
std::string TrophyGoalText(const TrophyData& trophy);

}  // namespace zorvane
