// The operating system's clock. The game reads Device::UtcNow instead, which play scripts can move.
#pragma once

#include "platform/date_time.h"

namespace zorvane {

DateTime SystemUtcNow();

}  // namespace zorvane
