// What the hall shows between taking the fee and loading a game: a coin dropping in, the game's picture, and a tip.
#pragma once

#include <string>

#include "engine/ui/view.h"

namespace zorvane {

// Shows one line of the table TipString, by chance.
class UIGameTip : public Component {
 public:
  void Start() override;

  Ref<Text> txGuideMent;
};

// Covers the scene for good, and calls `launch` when it is time for the next one.
void ShowLaunchOverlay(Sprite picture, const std::string& gameName, Color color, Action launch);

}  // namespace zorvane
