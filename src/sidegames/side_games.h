// Lulo's visits to the chapter maps, and the six quick games that she brings.
#pragma once

namespace zorvane {

void RegisterSideGames();

}  // namespace zorvane
