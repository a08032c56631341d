// Makes the two hunt scenes and their own popups known to the game.
#pragma once

namespace zorvane {

void RegisterHuntScenes();

}  // namespace zorvane
