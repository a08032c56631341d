// The places in the lobby that other features fill. Each takes the template registered under its key:
//
//   World::Current().RegisterTemplate(kArcadePageSlot, [] { return ui::Make<ArcadeHall>(ArcadeHallView); });
//
// A page covers the whole canvas, under the lobby's two bars. Its content keeps clear of them.
#pragma once

namespace zorvane {

// The lobby's mission button floats over its top right corner, just below the bar.
inline constexpr const char* kArcadePageSlot = "Lobby/ArcadePage";
// Hidden at first. It is shown by the album button, and hidden by the other tabs or by itself.
inline constexpr const char* kAlbumPageSlot = "Lobby/AlbumPage";
// Floats in the hunt page's sky. It starts just after the lobby has made the daily resets.
inline constexpr const char* kBalloonSlot = "Lobby/Balloon";

inline constexpr float kLobbyTopBarHeight = 236;
inline constexpr float kLobbyMenuHeight = 260;

}  // namespace zorvane
