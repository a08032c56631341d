// The clouds that close over one scene and part from the next. Each is a canvas of its own above the popups, keeps
// touches from the scene, plays when it is shown, and has an AnimEndEvent for FIELD to find.
#pragma once

#include "engine/ui/view.h"
#include "foundation/widgets/anim_end_event.h"

namespace zorvane {

// Hidden at first. Its end event comes when the screen is covered, and it stays.
ui::View WipeCloseView();
// Shown at first. Its end event comes when the scene is clear, and it hides itself.
ui::View WipeOpenView();

// Closes clouds over the present scene, then calls back: to load the next one.
void WipeThen(Action covered);

}  // namespace zorvane
