// Lets a template play a sound without code: music or an effect whenever its node becomes active.
#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

namespace zorvane {

class AudioPlay final : public Component {
 public:
  explicit AudioPlay(std::string name = {}, bool isLoop = false) : strOnActivePath(std::move(name)), isLoop(isLoop) {}

  std::string strOnActivePath;
  bool isLoop;  // An effect repeats until the node is hidden.

  // A name that contains "BGM" is played as music.
  void OnAudio(std::string_view name);

  void OnEnable() override;
  void OnDisable() override { StopLoop(); }

 private:
  void StopLoop();

  Ref<AudioSource> audioSource;
};

}  // namespace zorvane
