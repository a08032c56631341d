// The round buttons around the lobby's island. Nearly all only open a popup, and are rows of a table.
#pragma once

#include "engine/ui/view.h"

namespace zorvane {

class LobbyManager;

// Down the left edge: what a player looks at every day.
ui::View DailyButtons(LobbyManager& lobby);
// Down the right edge: the settings, and a scrolling strip of the events.
ui::View EventButtons(LobbyManager& lobby);
ui::View MailButton(LobbyManager& lobby);
ui::View MissionButton(LobbyManager& lobby);

}  // namespace zorvane
