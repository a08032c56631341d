/*
 * Steers one voice shared with the mixer, which moves it on while these methods change it. Changes
 * to the voice, and looks at its playback state, go through Lock(), which first brings the mixer
 * up to the present, so that a start is reckoned from the current frame. The mixer holds the voice
 * weakly, so a source that goes away falls silent.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/math.h"

namespace zorvane {

constexpr float kHighestPitch = 4;

double AudioClock() { return AudioSystem::Current().Clock(); }

AudioSource::AudioSource() : voice(AudioSystem::Current().mixer.AddVoice()) {}

// CatchUp has to come before the lock: it may mix, and mixing takes the same mutex, which one
// thread cannot lock twice.
std::unique_lock<std::mutex> AudioSource::Lock() const {
  AudioSystem& system = AudioSystem::Current();
  system.CatchUp();
  return system.mixer.Lock();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  // Stop takes the lock itself, so it must return before the lock below is taken.
  Stop();
  const auto lock = Lock();
  voice->clip = std::move(clip);
}

void AudioSource::Play() { PlayScheduled(0); }

void AudioSource::PlayScheduled(double audioClock) {
  if (!voice->clip || IsDestroyed()) return;
  AudioSystem& system = AudioSystem::Current();
  system.NoteStart(*voice->clip);
  const auto lock = Lock();
  // With 44,100 frames mixed, a start at 1.5 s is frame 66,150, so the voice waits 22,050 frames.
  // A time already past, such as the 0 from Play, gives no wait.
  const int64_t startFrame = std::llround(audioClock * Mixer::kSampleRate);
  voice->framesUntilStart = std::max<int64_t>(startFrame - system.mixer.FramesMixed(), 0);
  voice->position = 0;
  voice->playing = true;
  voice->paused = false;
}

void AudioSource::Stop() {
  const auto lock = Lock();
  voice->playing = false;
  voice->position = 0;
}

void AudioSource::Pause() {
  const auto lock = Lock();
  voice->paused = true;
}

void AudioSource::Resume() {
  const auto lock = Lock();
  voice->paused = false;
}

bool AudioSource::IsPlaying() const {
  const auto lock = Lock();
  return voice->playing && !voice->paused;
}

double AudioSource::Position() const {
  const auto lock = Lock();
  return voice->clip ? voice->position / voice->clip->SampleRate() : 0;
}

void AudioSource::SetVolume(float volume) {
  const auto lock = Lock();
  voice->volume = Clamp01(volume);
}

void AudioSource::SetPitch(float pitch) {
  const auto lock = Lock();
  voice->pitch = std::clamp(pitch, 0.f, kHighestPitch);
}

void AudioSource::SetLoop(bool loop) {
  const auto lock = Lock();
  voice->loop = loop;
}

// The mixer never changes these, so reading them needs no lock.
const std::shared_ptr<AudioClip>& AudioSource::Clip() const { return voice->clip; }
float AudioSource::Volume() const { return voice->volume; }
float AudioSource::Pitch() const { return voice->pitch; }
bool AudioSource::Loops() const { return voice->loop; }

}  // namespace zorvane
