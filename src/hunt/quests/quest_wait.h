// A wait that clocks and ads can shorten: that of a repeat quest, or that for the shop character's next visit. It works
// on the player's records, and saves what it changes.
#pragma once

#include <optional>
#include <string>

#include "platform/date_time.h"

namespace zorvane {

class QuestWait {
 public:
  // What one clock or one ad takes off.
  static constexpr int kStepMinutes = 30;

  static QuestWait ForRepeatQuest(int questId) { return {questId, 0}; }
  static QuestWait ForVisit(int chapter) { return {std::nullopt, chapter}; }

  bool IsVisit() const { return !questId; }
  // Zero once the wait is over, or its record gone.
  TimeSpan Remaining() const;
  // One for each started step; what is left of a minute does not count.
  int ClocksNeeded() const;
  // Pays the clocks needed, which the player must own. False, and logged, when the record is gone.
  bool UseClocks() const;

  bool CanWatchAd() const;
  // Call it as an ad begins. False when none may be watched.
  bool BeginAd() const;
  bool RewardAd() const;

 private:
  QuestWait(std::optional<int> questId, int chapter) : questId(questId), chapter(chapter) {}

  std::optional<DateTime> End() const;
  bool MoveEarlier(int steps) const;
  bool IsTryOut() const;
  void AnnounceToEvent() const;

  std::optional<int> questId;
  int chapter;
};

// "01h 05m", "59m 03s" or "42s". Whole days are left out.
std::string WaitText(TimeSpan wait);

}  // namespace zorvane
