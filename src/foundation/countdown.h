// How long an event or a letter has left. Countdowns stop at zero.
#pragma once

#include <string>

#include "platform/date_time.h"

namespace zorvane {

// From now, on the game clock, until `end`.
TimeSpan TimeLeft(DateTime end);

// Whether `end` lies within a year. A clock that runs for longer tells a player nothing, and is not shown.
bool IsEndInSight(DateTime end);

// "3D 4H", and on the last day "4H 20M".
std::string CountdownText(DateTime end);

}  // namespace zorvane
