/*
 * Counts the system clock's time since the Unix epoch in whole ticks and adds it to that epoch's
 * DateTime.
 */
#include "platform/system_clock.h"

#include <chrono>

namespace zorvane {

DateTime SystemUtcNow() {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime::FromUnixSeconds(0) + TimeSpan::FromTicks(sinceEpoch.count());
}

}  // namespace zorvane
