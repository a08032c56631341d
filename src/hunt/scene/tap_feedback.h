// How a find and a miss sound and feel.
#pragma once

namespace zorvane {

void VibrateForTap();
// The find event has cheers of its own.
void PlayAudioSuccess(bool isFindEvent);
void PlayAudioFail();

}  // namespace zorvane
