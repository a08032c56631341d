// What the player did, as the window reports it. Positions are window pixels from the top left corner.
#pragma once

#include <string>

namespace zorvane {

enum class Key { Escape, Left, Right, Enter, Backspace };

struct InputEvent {
  enum class Kind { TouchDown, TouchMove, TouchUp, Wheel, KeyDown, KeyUp, Text };

  Kind kind = Kind::TouchMove;
  int touch = 0;
  float x = 0;
  float y = 0;
  float notches = 0;  // of the wheel, positive away from the player
  Key key = Key::Escape;
  std::string text;
};

}  // namespace zorvane
