// The racing game's story and lessons: the intro over the empty road, and the pages of its guide.
#pragma once

#include "engine/ui/view.h"

namespace zorvane {

// Hidden at first. It plays when shown, and its clip "Skip" ends it early; either way its AnimEndEvent follows.
ui::View RacingIntroView();
ui::Views RacingGuidePages();

}  // namespace zorvane
