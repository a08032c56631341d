#include "foundation/audio/audio_click_sound.h"

#include "engine/ui/button.h"
#include "foundation/audio/audio_manager.h"

namespace zorvane {

// The manager owns the subscription, so that a click whose handler destroys this node is still heard.
void AudioClickSound::Start() {
  const Button* button = GetNode().Get<Button>();
  if (!button) return;
  button->onClick.Subscribe(&AudioManager::Instance(), [self = Ref<AudioClickSound>(this)] {
    AudioManager::Instance().PlaySFX(self->audioSound);
  });
}

}  // namespace zorvane
