/*
 * Finds the grade a player holds and the next one, and puts trophies into words and pictures. The
 * grade comes from the game's saved record, the goal from the trophy table, and the wording from
 * what the game counts.
 */
#include "arcade/frame/trophies.h"

#include "arcade/frame/arcade_column.h"
#include "arcade/frame/arcade_rules.h"
#include "arcade/frame/band_rows.h"
#include "strings/arcade.h"

namespace zorvane {
namespace {

struct Grade {
  StringId name;
  const char* picture;
};

// The order must follow ETrophyType from Bronze to Legend, because GradeOf uses the grade's number
// less one as the index.
constexpr Grade kGrades[] = {
    {Str::TrophyBronze, "Bronze"}, {Str::TrophySilver, "Silver"},           {Str::TrophyGold, "Gold"},
    {Str::TrophyMaster, "Master"}, {Str::TrophyGrandMaster, "GrandMaster"}, {Str::TrophyLegend, "Legend"}};

const Grade& GradeOf(ETrophyType grade) {
  const bool exists = grade >= ETrophyType::Bronze && grade <= ETrophyType::Legend;
  return kGrades[exists ? ToInt(grade) - 1 : 0];
}

// A time goal is stored as a score and turned back into a time here. Its wording is the same for
// both callers. Metres, rounds and combos use the wording for scores.
std::string Describe(const TrophyData& trophy, StringId forScore, StringId forWins) {
  const ArcadeCount count = ColumnOf(trophy.GamePackType).count;
  if (count == ArcadeCount::Time) {
    return Localize(Str::TrophyTimeGoal, PlayTimeText(GetElapsedFromScore(trophy.ConditionValue)));
  }
  return Localize(count == ArcadeCount::Wins ? forWins : forScore, trophy.ConditionValue);
}

}  // namespace

ETrophyType TrophyGradeOf(EGamePackType pack) {
  const PGamePackData* record = FindPackRecord(pack);
  // A game without a saved record counts as one without a trophy.
  return record ? record->iTrophyGrade : ETrophyType::None;
}

ETrophyType NextTrophyGrade(EGamePackType pack) {
  const ETrophyType held = TrophyGradeOf(pack);
  // Without the cap, a holder of Legend would get a number beyond the last grade.
  return held >= ETrophyType::Legend ? ETrophyType::Legend : static_cast<ETrophyType>(ToInt(held) + 1);
}

const TrophyData* FindTrophyRow(EGamePackType pack, ETrophyType grade) {
  return FirstMatch<TrophyData>([=](const auto& row) { return row.GamePackType == pack && row.TrophyType == grade; });
}

std::string TrophyName(ETrophyType grade) { return Localize(GradeOf(grade).name); }

Sprite TrophyPicture(ETrophyType grade) {
  return Format("Assets/Art/Sprites/Minigame/Default/Trophy_{0}", GradeOf(grade).picture);
}

std::string TrophyConditionText(const TrophyData& trophy) {
  return Describe(trophy, Str::TrophyScoreReached, Str::TrophyWinsReached);
}

std::string TrophyGoalText(const TrophyData& trophy) {
  return Describe(trophy, Str::TrophyScoreGoal, Str::TrophyWinsGoal);
}

}  // namespace zorvane
