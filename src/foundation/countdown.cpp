/*
 * Measures the time from the game clock to an end and turns it into text; each call reads the
 * clock anew, so nothing is kept between calls.
 */
#include "foundation/countdown.h"

#include <algorithm>

#include "foundation/user_manager.h"
#include "platform/format.h"

namespace zorvane {

TimeSpan TimeLeft(DateTime end) { return std::max(end - User().nowTime(), TimeSpan()); }

bool IsEndInSight(DateTime end) {
  constexpr int kDaysInSight = 365;
  const TimeSpan left = end - User().nowTime();
  return left > TimeSpan() && left.Days() <= kDaysInSight;
}

std::string CountdownText(DateTime end) {
  // Held at zero, so an end that has passed reads "0H 0M".
  const TimeSpan left = TimeLeft(end);
  if (left.Days() >= 1) return Format("{0:0}D {1:0}H", left.Days(), left.Hours());
  return Format("{0:0}H {1:0}M", left.Hours(), left.Minutes());
}

}  // namespace zorvane
