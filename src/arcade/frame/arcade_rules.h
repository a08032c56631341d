// The arithmetic that the six arcade games share: what a play pays, its score band, and the made-up ranking around it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/tables/arcade_tables.h"
#include "platform/date_time.h"

namespace zorvane {

// A divisor of 0 adds nothing to the default.
int ExperienceFor(int input, int divisor, const Exp_Game_ConstValue& values);
int CouponsFor(int experience, const Exp_Game_ConstValue& values);

// The highest band that the score exceeds. The bands run from the highest down.
std::optional<int> ScoreBand(double score, const std::vector<int>& bands);

struct RankEntry {
  int rank = 0;
  int score = 0;
  bool isMe = false;

  friend bool operator==(const RankEntry&, const RankEntry&) = default;
};

// Three lines of a ranking whose rivals stand `RankMinus` apart, from `Rank1Score` down to `floor`.
std::vector<RankEntry> GetScores(int iMyScore, const GamePackData& pack, int floor);

// A game against the clock turns its time into a score, so that it ranks and earns trophies like the others.
inline constexpr int kLowestTimeScore = 20'000;
int GetScoreFromElapsed(TimeSpan elapsed);
TimeSpan GetElapsedFromScore(double score);

// Fills a format that takes whole minutes, seconds and milliseconds.
std::string PlayTimeText(TimeSpan time, std::string_view format = "{0:00}:{1:00}:{2:000}");

}  // namespace zorvane
