// The picture guide of the rock-paper-scissors game, and the controls that it shares with the game's screen.
#pragma once

#include "arcade/rsp/rsp_rules.h"
#include "engine/ui/view.h"

namespace zorvane {

ui::Views RspGuidePages();

// The Win or the Lose button, without a handler.
ui::View AnswerButtonView(ERSPResult answer, float width);
// The left and the right arrow key.
ui::View BothKeysView(float keySize);

}  // namespace zorvane
