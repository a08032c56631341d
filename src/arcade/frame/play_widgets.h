// What the arcade games that are played in rounds show alike. Each widget places itself in a stack that fills the
// screen, and stores its texts in the fields that it is given.
#pragma once

#include "engine/ui/view.h"

namespace zorvane {

// The score at the top of the screen, under a tag with the round.
ui::View ScoreBoardView(const ui::FieldBinder& txScore, const ui::FieldBinder& txRound, Color color);

// A band that sweeps across the screen whenever it is shown, and then calls its AnimEndEvent. It starts hidden.
ui::View RoundBannerView(const ui::FieldBinder& txBanner, Sprite host, Color color);

}  // namespace zorvane
