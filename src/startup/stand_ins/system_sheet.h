// What the stand-ins show where a phone would show something of its own: above all of the game, across scene changes,
// and plainer than the game's popups, so that nobody takes the one for the other.
#pragma once

#include "foundation/theme/theme.h"

namespace zorvane {

inline constexpr int kSystemOrder = 1000;

// Puts the view on a canvas of its own below `service`'s node. Destroying the answer takes it away.
Node& ShowAboveGame(Component& service, ui::View view, int order = kSystemOrder);

// While a sheet or a full-screen ad is up, the keys are not meant for the game.
bool IsSystemInFront();

// A white sheet that rises from the bottom of the screen, headed by the service's name and a "stand-in" tag.
ui::View SystemSheet(Sprite icon, theme::Caption service, ui::Views children);

}  // namespace zorvane
