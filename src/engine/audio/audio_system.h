// The world's sound output, made at first use. On a real device the sound card drives the mixer. Without one, and in
// play scripts and tests, the frame clock does, so sounds still start and end and the audio clock still runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/core/component.h"

namespace zorvane {

class AudioSystem final : public Component {
 public:
  static AudioSystem& Current();
  ~AudioSystem() override;

  // The audio clock in seconds. It ignores the time scale and never stops.
  double Clock();

  // The names of the sounds started since the last call, without the leading "Audio/". Not kept on a real device.
  std::vector<std::string> TakeStartedSounds();
  // Without a sound card: keeps what would have been heard from now on, as interleaved stereo.
  void StartCapture();
  const std::vector<float>& Captured();

  void Awake() override;
  void Update() override { CatchUp(); }

 private:
  friend class AudioSource;

  void OpenSoundCard();
  void CatchUp();
  void NoteStart(const AudioClip& clip);

  Mixer mixer;
  uint32_t soundCard = 0;
  double startedAt = 0;
  bool keepsNames = false;
  bool capturing = false;
  std::vector<std::string> startedSounds;
  std::vector<float> captured;
};

}  // namespace zorvane
