// The block puzzle's story and lessons: its intro, and the pages of its guide.
#pragma once

#include "engine/ui/view.h"

namespace zorvane {

// Fills the screen and plays at once. Its AnimEndEvent follows.
ui::View WemtrisIntroView();
ui::Views WemtrisGuidePages();

}  // namespace zorvane
