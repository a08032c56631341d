// The places in the lobby that other features fill. Each takes the template registered under its key:
//
//   World::Current().RegisterTemplate(kArcadePageSlot, [] { return ui::Make<ArcadeHall>(ArcadeHallView); });
//
// A page covers the whole canvas, under the lobby's two bars. Its content keeps clear of them.
#pragma once

namespace zorvane {

// The lobby's mission button floats over its top right corner, just below the bar.
inline constexpr const char* kArcadePageSlot = "Slots/ArcadePage";

inline constexpr float kLobbyTopBarHeight = 236;
inline constexpr float kLobbyMenuHeight = 260;

}  // namespace zorvane
