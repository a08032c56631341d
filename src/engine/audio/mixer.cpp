/*
 * Turns the playing voices into stereo frames, by linear interpolation between clip frames, and
 * moves them along. Mix and Skip both go through Advance, which holds the lock for the whole
 * block; Skip passes no output, so voices wait, loop and end just as they would when heard. A
 * playing voice needs a clip, which AudioSource checks before it sets the flag.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/math.h"

namespace zorvane {
namespace {

double ClipFramesPerOutputFrame(const Voice& voice) {
  return static_cast<double>(voice.pitch) * voice.clip->SampleRate() / Mixer::kSampleRate;
}

void Render(const Voice& voice, int64_t frames, float* output) {
  AudioClip& clip = *voice.clip;
  const double step = ClipFramesPerOutputFrame(voice);
  const auto length = static_cast<double>(clip.Frames());
  // The two extra frames cover the rounding down and the neighbour that interpolation reads.
  const std::span<const int16_t> samples = clip.DecodeUpTo(static_cast<int64_t>(voice.position + step * frames) + 2);
  for (int64_t frame = 0; frame < frames; ++frame) {
    double position = voice.position + step * frame;
    if (position >= length && !voice.loop) return;
    if (position >= length) position = std::fmod(position, length);

    const auto before = static_cast<int64_t>(position);
    // The last frame blends into the first when looping, else with itself, so no read passes the
    // end.
    const int64_t after = before + 1 < clip.Frames() ? before + 1 : voice.loop ? 0 : before;
    const float gain = Lerp(voice.gain, voice.volume, static_cast<float>(frame) / frames) / INT16_MAX;
    for (int side = 0; side < Mixer::kChannels; ++side) {
      const int channel = side % clip.Channels();
      const float sample = Lerp(samples[before * clip.Channels() + channel], samples[after * clip.Channels() + channel],
                                static_cast<float>(position - before));
      output[frame * Mixer::kChannels + side] += sample * gain;
    }
  }
}

// With 700 frames to wait and blocks of 512, the first block leaves 188; the second waits those
// and renders 324 frames from float 376 on.
void AdvanceVoice(Voice& voice, int64_t frames, float* output) {
  const int64_t waited = std::min(voice.framesUntilStart, frames);
  voice.framesUntilStart -= waited;
  frames -= waited;
  // A fresh start takes its volume at once instead of sliding there from the gain of the last
  // sound.
  if (voice.position == 0) voice.gain = voice.volume;
  if (output) Render(voice, frames, output + waited * Mixer::kChannels);
  voice.gain = voice.volume;

  const auto length = static_cast<double>(voice.clip->Frames());
  voice.position += ClipFramesPerOutputFrame(voice) * frames;
  if (voice.position < length) return;
  voice.playing = voice.loop;
  voice.position = voice.loop ? std::fmod(voice.position, length) : 0;
}

// Many loud sounds at once are rounded off instead of cut off.
float Limited(float sample) {
  // A sum of 1.0 is 0.2 over the knee and comes out near 0.95; nothing passes 1.
  constexpr float kKnee = 0.8f;
  const float excess = std::abs(sample) - kKnee;
  return excess <= 0 ? sample : std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

}  // namespace

std::shared_ptr<Voice> Mixer::AddVoice() {
  const auto voice = std::make_shared<Voice>();
  const auto lock = Lock();
  std::erase_if(voices, [](const std::weak_ptr<Voice>& old) { return old.expired(); });
  voices.push_back(voice);
  return voice;
}

void Mixer::Mix(std::span<float> output) {
  std::fill(output.begin(), output.end(), 0.f);
  Advance(std::ssize(output) / kChannels, output.data());
  for (float& sample : output) sample = Limited(sample);
}

void Mixer::Skip(int64_t frames) { Advance(frames, nullptr); }

void Mixer::Advance(int64_t frames, float* output) {
  const auto lock = Lock();
  for (const std::weak_ptr<Voice>& entry : voices) {
    // The shared pointer keeps the voice alive through its turn even if its source goes away
    // meanwhile.
    const std::shared_ptr<Voice> voice = entry.lock();
    if (voice && voice->playing && !voice->paused) AdvanceVoice(*voice, frames, output);
  }
  framesMixed += frames;
}

}  // namespace zorvane
