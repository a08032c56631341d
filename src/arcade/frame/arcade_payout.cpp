/*
 * Turns a finished play into experience and coupons, adds them to the player's totals and saves.
 * The order matters: coupons are worked out from the experience, the rank from the best score
 * already raised, and the saves come after all changes. Every call pays again, so a play must be
 * paid out once.
 */
#include "arcade/frame/arcade_payout.h"

#include "arcade/frame/arcade_column.h"
#include "arcade/frame/arcade_rules.h"
#include "foundation/json_manager.h"
#include "foundation/save/save_manager.h"
#include "startup/backend_manager.h"

namespace zorvane {
namespace {

// Without a divisor the game's own figure is used, or 0 if it gave none. Otherwise metres and wins
// are divided by count, and the other games by score.
int ExperienceOf(const ArcadeColumn& column, const ArcadePlay& play) {
  if (!column.expDivisor) return play.experience.value_or(0);
  const auto& values = FirstRow<Exp_Game_ConstValue>();
  const bool goesByCount = column.count == ArcadeCount::Metres || column.count == ArcadeCount::Wins;
  return ExperienceFor(static_cast<int>(goesByCount ? play.count : play.score), values.*column.expDivisor, values);
}

template <class Number>
void Raise(Number& best, double value) {
  // Converted before comparing, so with a whole-number best, 12.9 counts as 12. A lower value
  // leaves the best as it was.
  best = std::max(best, static_cast<Number>(value));
}

void RaiseBests(EGamePackType pack, const ArcadePlay& play) {
  Raise(BestRecordOf(pack).highScore, play.score);
  if (pack == EGamePackType::WembelRun) Raise(User().wembelRunInfo.highDistance, play.count);
  if (pack == EGamePackType::TreeFrogRSP) Raise(User().rspInfo.highWin, play.count);
  if (pack == EGamePackType::Ziz007) Raise(User().ziz007Info.highRound, play.count);
}

// The rank that the new best reaches is recorded with it, not when the result shows it.
void RecordRank(const ArcadeColumn& column) {
  const GamePackData* row = FindPackRow(column.pack);
  PGamePackData* record = FindPackRecord(column.pack);
  if (!row || !record) return;
  const int floor = column.count == ArcadeCount::Time ? kLowestTimeScore : 0;
  // Ranks the best score, not this play's, so a poor play does not worsen the rank.
  const std::vector<RankEntry> entries = GetScores(BestRecordOf(column.pack).highScore, *row, floor);
  if (const RankEntry* mine = FindBy(entries, &RankEntry::isMe, true)) record->iRank = mine->rank;
}

}  // namespace

ArcadeResult PayOut(EGamePackType pack, const ArcadePlay& play) {
  const ArcadeColumn& column = ColumnOf(pack);
  const int experience = ExperienceOf(column, play);
  const int coupons = CouponsFor(experience, FirstRow<Exp_Game_ConstValue>());
  User().userInfo.gameCoupon += coupons;
  User().userInfo.exp += experience;
  RaiseBests(pack, play);
  RecordRank(column);

  // A WembelRun score of 4'700'000 reports the band 4'500'000; a score that passes no band reports
  // nothing.
  if (const std::optional<int> band = ScoreBand(play.score, column.scoreBands)) {
    BackendManager::Instance().LogAnalyticsEvent(Format("{0}{1}", EventName(column.scoreEvent), *band));
  }
  User().SetCollectionValue(ECollectionType::MiniGamePlayCount, ToInt(pack), -1, 1);
  Save(ESaveData::CollectionType);
  Save(column.block);
  Save(ESaveData::GamePackInfo);
  Save(ESaveData::UserInfo);
  return {play, coupons, experience};
}

}  // namespace zorvane
