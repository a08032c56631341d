// The arcade page of the lobby: a card for each game, with the one played last on top.
#pragma once

namespace zorvane {

// The page and its popups.
void RegisterArcadeHall();

}  // namespace zorvane
