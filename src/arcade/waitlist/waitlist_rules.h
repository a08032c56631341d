// The rules of the waitlist game: the order of its fifty numbers, and what the time taken means.
#pragma once

#include <optional>
#include <vector>

namespace zorvane {

inline constexpr int kWaitlistPaperCount = 25;
inline constexpr int kWaitlistLastNumber = 2 * kWaitlistPaperCount;

// The lower half of the numbers is dealt to the board; the upper half replaces them one by one.
class WaitlistNumbers {
 public:
  WaitlistNumbers();

  const std::vector<int>& FirstNumbers() const { return iFirstNumbers; }
  int Current() const { return iCurrentNumber; }
  bool IsDone() const { return iCurrentNumber > kWaitlistLastNumber; }
  // Calls the current number, and gives the one that takes its place while the reserve lasts.
  std::optional<int> CallCurrent();

 private:
  std::vector<int> iFirstNumbers;
  std::vector<int> iSecondNumbers;
  int iCurrentNumber = 1;
};

enum class WaitlistMood { Calm, Impatient, Furious };
WaitlistMood MoodAfter(double seconds);

// The experience for a run of that length.
int CalculateAddExp(double seconds);

}  // namespace zorvane
