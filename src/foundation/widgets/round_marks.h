// A row of sockets, one for each round of a quick game, in which stars pop up as the rounds are won.
#pragma once

#include <vector>

#include "engine/ui/view.h"

namespace zorvane {

// Fills `stars` with the hidden stars, from the left. Show one to award it.
ui::View RoundMarksView(std::vector<Ref<Node>>& stars, int rounds);

}  // namespace zorvane
