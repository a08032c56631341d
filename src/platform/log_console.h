// What a build does with the log besides handing it to the sink: how much reaches the standard error stream, and the
// last few lines, for a console on the screen.
#pragma once

#include <string>

#include "platform/log.h"

namespace zorvane {

// The least level that is written when there is no sink. At first it is Warning.
void SetLogOutputLevel(LogLevel level);

// The latest lines, oldest first, parted by line breaks.
std::string RecentLog();

}  // namespace zorvane
