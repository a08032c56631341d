// One channel of sound: it plays one clip at a time, and stops when its node is hidden or destroyed. Most sounds go
// through AudioManager; a scene keeps a source of its own to steer a sound while it plays.
#pragma once

#include <memory>
#include <mutex>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace zorvane {

struct Voice;

// The audio clock in seconds, on which starts are scheduled. It ignores the time scale and never stops.
double AudioClock();

class AudioSource final : public Component {
 public:
  AudioSource();

  // Stops what was playing. Without a clip, playing does nothing.
  void SetClip(std::shared_ptr<AudioClip> clip);
  const std::shared_ptr<AudioClip>& Clip() const;

  // Both start from the beginning.
  void Play();
  void PlayScheduled(double audioClock);
  void Stop();
  // A pause also puts a scheduled start off, by as long as it lasts.
  void Pause();
  void Resume();
  // True from Play or PlayScheduled until the end, except during a pause.
  bool IsPlaying() const;
  // Seconds into the clip.
  double Position() const;

  void SetVolume(float volume);  // 0 to 1
  float Volume() const;
  void SetPitch(float pitch);  // 2 is twice as fast and an octave higher.
  float Pitch() const;
  void SetLoop(bool loop);
  bool Loops() const;

  void OnDisable() override { Stop(); }

 private:
  [[nodiscard]] std::unique_lock<std::mutex> Lock() const;

  std::shared_ptr<Voice> voice;
};

}  // namespace zorvane
