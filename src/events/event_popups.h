// Makes the events' popups known. The events have no manager: each popup works out its state from the save records,
// the tables and the game clock when it opens.
#pragma once

namespace zorvane {

void RegisterEventPopups();

}  // namespace zorvane
