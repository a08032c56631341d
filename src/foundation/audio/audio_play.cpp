/*
 * Passes a sound's name to the audio manager as music, a loop or a single effect, and remembers a
 * loop's channel for stopping it.
 */
#include "foundation/audio/audio_play.h"

#include "foundation/audio/audio_manager.h"
#include "platform/log.h"

namespace zorvane {

void AudioPlay::OnEnable() {
  if (!strOnActivePath.empty()) OnAudio(strOnActivePath);
}

void AudioPlay::OnAudio(std::string_view name) {
  AudioManager& audio = AudioManager::Instance();
  if (name.find("BGM") != std::string_view::npos) {
    audio.PlayBGM(name);
  } else if (isLoop) {
    // Only one channel is remembered, so the earlier loop has to stop before its Ref is
    // overwritten.
    StopLoop();
    audio.PlaySFXLoop(name, [this](Ref<AudioSource> channel) { audioSource = channel; });
  } else {
    audio.PlaySFX(name);
  }
  const Node* parent = GetNode().Parent();
  LogDebug("Audio Play: {0} / Object Name: {1}{2}", name, parent ? parent->name + "-" : "", GetNode().name);
}

void AudioPlay::StopLoop() {
  if (audioSource) audioSource->Stop();
  audioSource = nullptr;
}

}  // namespace zorvane
