/*
 * Holds the arithmetic of the arcade: experience, coupons, score bands, the ranking lines and the
 * exchange between time and score. The functions work from their arguments and constants alone and
 * change nothing of the player's.
 */
#include "arcade/frame/arcade_rules.h"

#include <algorithm>

#include "platform/format.h"

namespace zorvane {
namespace {

constexpr int kRankingLines = 3;
constexpr double kScoreOfNoTime = 2'072'000;
constexpr double kPointsPerMillisecond = 9;

}  // namespace

int ExperienceFor(int input, int divisor, const Exp_Game_ConstValue& values) {
  // A divisor of 0 adds nothing to the default.
  return std::min(values.MaxExp, values.Default + (divisor == 0 ? 0 : input / divisor));
}

int CouponsFor(int experience, const Exp_Game_ConstValue& values) {
  // With a CouponCalc of 5, 12 experience gives 7 coupons and 3 still gives 1.
  return std::max(1, experience - values.CouponCalc);
}

std::optional<int> ScoreBand(double score, const std::vector<int>& bands) {
  for (const int band : bands) {
    // A score equal to a band falls to the next one down.
    if (score > band) return band;
  }
  return std::nullopt;
}

// Rivals stand RankMinus points apart below Rank1Score. With 1000 and 100, a score of 750 has 250
// / 100 = 2 rivals ahead and is third; the lines are 900, 750 and 700.
std::vector<RankEntry> GetScores(int iMyScore, const GamePackData& pack, int floor) {
  const bool isBehind = iMyScore < pack.Rank1Score && pack.RankMinus != 0;
  const int rivalsAhead = isBehind ? (pack.Rank1Score - iMyScore) / pack.RankMinus : 0;
  const int myRank = rivalsAhead + 1;
  const int firstRank = std::max(1, rivalsAhead);

  std::vector<RankEntry> entries;
  for (int rank = firstRank; rank < firstRank + kRankingLines; ++rank) {
    if (rank == myRank) {
      entries.push_back({rank, iMyScore, true});
    } else if (rank > myRank && iMyScore == 0) {
      entries.push_back({myRank, 0, false});  // those without a score share a rank
    } else {
      entries.push_back({rank, std::max(floor, pack.Rank1Score - pack.RankMinus * (rank - 1)), false});
    }
  }
  return entries;
}

int GetScoreFromElapsed(TimeSpan elapsed) {
  const double score = kScoreOfNoTime - kPointsPerMillisecond * elapsed.TotalMilliseconds();
  return static_cast<int>(std::max<double>(kLowestTimeScore, score));
}

// Undoes GetScoreFromElapsed, cut to whole milliseconds. A score that was raised to the floor
// gives the floor's time, not the time played.
TimeSpan GetElapsedFromScore(double score) {
  const auto milliseconds = static_cast<int64_t>((kScoreOfNoTime - score) / kPointsPerMillisecond);
  return TimeSpan::FromTicks(milliseconds * TimeSpan::kTicksPerMillisecond);
}

std::string PlayTimeText(TimeSpan time, std::string_view format) {
  // Total minutes, so an hour and five minutes gives 65.
  return Format(format, static_cast<int>(time.TotalMinutes()), time.Seconds(), time.Milliseconds());
}

}  // namespace zorvane
