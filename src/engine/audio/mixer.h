// Adds voices up into one stereo stream and counts the frames it has produced, which is the audio clock. The sound
// card's thread calls Mix; whoever touches a voice meanwhile holds Lock().
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace zorvane {

struct Voice {
  std::shared_ptr<AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playing = false;
  bool paused = false;
  int64_t framesUntilStart = 0;  // Of the output. It stands still during a pause, like the position.
  double position = 0;           // In frames of the clip.
  float gain = 1;                // Follows the volume over one block, so that a change does not click.
};

class Mixer {
 public:
  static constexpr int kSampleRate = 44'100;
  static constexpr int kChannels = 2;

  [[nodiscard]] std::unique_lock<std::mutex> Lock() { return std::unique_lock(mutex); }
  // The voice is mixed for as long as the caller keeps it.
  std::shared_ptr<Voice> AddVoice();

  // Fills `output` with the next interleaved frames.
  void Mix(std::span<float> output);
  // Moves on as Mix would, without producing or decoding anything.
  void Skip(int64_t frames);
  int64_t FramesMixed() const { return framesMixed; }

 private:
  void Advance(int64_t frames, float* output);

  std::mutex mutex;
  std::vector<std::weak_ptr<Voice>> voices;
  std::atomic<int64_t> framesMixed = 0;
};

}  // namespace zorvane
