// Three hopping dots, which say that the game is at work.
#pragma once

#include "engine/ui/view.h"

namespace zorvane {

ui::View WaitingDots();

}  // namespace zorvane
