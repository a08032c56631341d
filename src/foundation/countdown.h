// How long an event or a letter has left. Countdowns stop at zero.
#pragma once

#include <string>

#include "platform/date_time.h"

namespace zorvane {

// From now, on the game clock, until `end`.
TimeSpan TimeLeft(DateTime end);

// Whether `end` lies ahead, within a year. A clock that runs for longer tells a player nothing, and is not shown. Nor
// is one that has run out: an event goes on after its end, and a clock at zero would tell the player it is about to
// close.
bool IsEndInSight(DateTime end);

// "3D 4H", and on the last day "4H 20M".
std::string CountdownText(DateTime end);

}  // namespace zorvane
