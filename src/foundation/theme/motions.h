// Stock clips, for `| ui::Plays(theme::Bob())` or `| ui::HasClip(theme::Bump())`. Each is named after its function.
// Give neighbours different phases (0 to 1), so that they do not move in step.
#pragma once

#include "engine/anim/clip.h"

namespace zorvane::theme {

// These loop.
Clip Bob(float height = 12, float period = 2.4f, float phase = 0);
Clip Drift(float distance = 24, float period = 6, float phase = 0);
Clip Sway(float degrees = 5, float period = 2.4f, float phase = 0);
Clip Pulse(float amount = 0.06f, float period = 1.2f, float phase = 0);
Clip Breathe(float period = 2, float phase = 0);  // squashes and stretches; set the pivot at the feet
Clip Spin(float period = 16);
Clip Blink(float period = 1.2f);
Clip Wiggle(float period = 2.5f);  // a short shake now and then, to catch the eye

// These play once.
Clip PopIn();
Clip PopupScaleAnim();  // how a popup's panel arrives
Clip FadeIn(float seconds = 0.2f);
Clip SlideIn(float fromX, float fromY, float seconds = 0.4f);
Clip Bump(float amount = 0.25f);
Clip Shake(float distance = 24);
Clip RiseAndFade(float height = 160, float seconds = 0.9f);  // for a "+10"; ends with the event OnActiveFalse

}  // namespace zorvane::theme
