// A mouse is one finger, so in the games with two buttons the arrow keys stand for them.
#pragma once

#include "engine/core/input.h"
#include "engine/ui/button.h"

namespace zorvane {

// Call it in every frame.
inline void FollowKey(Key key, Button& button) {
  if (Input::Current().KeyPressed(key) && button.IsActive()) button.Press();
  if (Input::Current().KeyReleased(key)) button.Release();
}

}  // namespace zorvane
