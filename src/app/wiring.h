// The one place where all scenes, popups and templates are registered and the folders are connected to each other.
#pragma once

namespace zorvane {

void WireGame();

}  // namespace zorvane
