/*
 * Keeps one sound output on the world's persistent node and drives its mixer in one of two ways.
 * With an open sound card, SDL calls FillBlock from its audio thread; otherwise CatchUp moves the
 * mixer on to the frame clock's time whenever a source, the clock or the update asks. Both ways
 * count the same kind of frames, so scheduling works alike.
 */
#include "engine/audio/audio_system.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "platform/device.h"
#include "platform/log.h"

namespace zorvane {
namespace {

constexpr Uint16 kFramesPerBlock = 512;

// A block of 512 stereo frames is 4,096 bytes, which makes 1,024 floats.
void FillBlock(void* mixer, Uint8* bytes, int size) {
  static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

}  // namespace

AudioSystem& AudioSystem::Current() {
  Node& home = World::Current().Persistent();
  AudioSystem* system = home.Get<AudioSystem>();
  return system ? *system : home.AddComponent<AudioSystem>();
}

AudioSystem::~AudioSystem() {
  if (soundCard == 0) return;
  // Closing the device ends the callbacks, which use the mixer, before the mixer member is
  // destroyed.
  SDL_CloseAudioDevice(soundCard);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioSystem::Awake() {
  startedAt = Time::RealNow();
  keepsNames = !Device::Exists() || Device::Current().IsScripted();
  if (!keepsNames) OpenSoundCard();
}

void AudioSystem::OpenSoundCard() {
  const SDL_AudioSpec wanted{.freq = Mixer::kSampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = Mixer::kChannels,
                             .samples = kFramesPerBlock,
                             .callback = FillBlock,
                             .userdata = &mixer};
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (hasDriver) soundCard = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (soundCard != 0) {
    // SDL opens a device paused; this starts the callbacks.
    SDL_PauseAudioDevice(soundCard, 0);
    return;
  }
  LogInfo("Playing without sound: {0}", SDL_GetError());
  if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Called before every look at the mixer, so that all components see the same clock whatever their order in the frame.
void AudioSystem::CatchUp() {
  if (soundCard != 0) return;
  // Reckoned from the start and not from the last call, so rounding does not add up. At 0.5 s,
  // 22,050 frames are due in total; with 22,000 mixed, 50 remain.
  const int64_t due = std::llround((Time::RealNow() - startedAt) * Mixer::kSampleRate) - mixer.FramesMixed();
  if (due <= 0) return;
  if (capturing) {
    captured.resize(captured.size() + due * Mixer::kChannels);
    mixer.Mix(std::span(captured).last(due * Mixer::kChannels));
  } else {
    mixer.Skip(due);
  }
}

double AudioSystem::Clock() {
  CatchUp();
  return static_cast<double>(mixer.FramesMixed()) / Mixer::kSampleRate;
}

void AudioSystem::NoteStart(const AudioClip& clip) {
  constexpr std::string_view kFolder = "Audio/";
  if (keepsNames) startedSounds.push_back(clip.Key().substr(clip.Key().starts_with(kFolder) ? kFolder.size() : 0));
}

std::vector<std::string> AudioSystem::TakeStartedSounds() { return std::exchange(startedSounds, {}); }

void AudioSystem::StartCapture() {
  // Settles the time that has already passed, so that the recording begins at the present.
  CatchUp();
  capturing = true;
  captured.clear();
}

const std::vector<float>& AudioSystem::Captured() {
  CatchUp();
  return captured;
}

}  // namespace zorvane
