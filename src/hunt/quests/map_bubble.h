// The frame of the speech bubbles that stand on a chapter's map. It keeps them readable at every zoom.
#pragma once

#include "engine/ui/view.h"

namespace zorvane {

// Bubbles are drawn above the map and its clouds.
inline constexpr int kMapBubbleOrder = 150;
// The camera's size when it goes to a bubble.
inline constexpr float kBubbleZoom = 8;

// A canvas for the world, whose position is the point that its bubbles' tails touch.
ui::View MapBubbleFrame(ui::Views bubbles);
// Stands a bubble on the frame's point.
void StandsOnPoint(Node& bubble);
// Stands it there again, but shifts it as far as it takes to be read between the screen's edges and controls.
void ShiftIntoView(Node& bubble);

}  // namespace zorvane
