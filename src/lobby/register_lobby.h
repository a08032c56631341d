// Makes the lobby scene and its own popups known to the world.
#pragma once

namespace zorvane {

void RegisterLobby();

}  // namespace zorvane
