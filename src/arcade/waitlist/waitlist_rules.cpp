/*
 * Deals the numbers in two shuffled halves, 1 to 25 and 26 to 50, and turns the seconds of a run
 * into a mood and experience.
 */
#include "arcade/waitlist/waitlist_rules.h"

#include <algorithm>
#include <numeric>

#include "engine/core/random.h"

namespace zorvane {
namespace {

constexpr double kCalmSeconds = 30;
constexpr double kImpatientSeconds = 60;

constexpr int kMostExp = 25;
constexpr int kLeastExp = 15;
constexpr double kFreeSeconds = 10;  // each further step of time that is completed costs a point
constexpr double kSecondsPerExp = 5;

std::vector<int> ShuffledFrom(int first) {
  std::vector<int> numbers(kWaitlistPaperCount);
  std::iota(numbers.begin(), numbers.end(), first);
  Random::Shuffle(numbers);
  return numbers;
}

}  // namespace

WaitlistNumbers::WaitlistNumbers()
    : iFirstNumbers(ShuffledFrom(1)), iSecondNumbers(ShuffledFrom(kWaitlistPaperCount + 1)) {}

// Calling 1 gives the first reserve number and calling 25 the last; from 26 on the count still
// advances, but nothing replaces the ticket.
std::optional<int> WaitlistNumbers::CallCurrent() {
  const int called = iCurrentNumber++;
  if (called > kWaitlistPaperCount) return std::nullopt;
  return iSecondNumbers[called - 1];
}

WaitlistMood MoodAfter(double seconds) {
  if (seconds <= kCalmSeconds) return WaitlistMood::Calm;
  return seconds <= kImpatientSeconds ? WaitlistMood::Impatient : WaitlistMood::Furious;
}

int CalculateAddExp(double seconds) {
  // At 17 seconds 1.4 is cut to 1, giving 24; the clamp keeps 60 seconds and more at 15.
  const double lost = std::clamp<double>((seconds - kFreeSeconds) / kSecondsPerExp, 0, kMostExp - kLeastExp);
  return kMostExp - static_cast<int>(lost);
}

}  // namespace zorvane
