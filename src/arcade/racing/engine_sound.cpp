/*
 * Mixes two looping engine sounds according to the speed shown to the player. Awake creates both
 * sources, and Follow then sets their pitch and decides which one plays, starts, fades or stops.
 * Volume is kept in the sources themselves, so a fade goes on from wherever the last step left it.
 * Update and the mute check both cut the sound at once through Silence.
 */
#include "arcade/racing/engine_sound.h"

#include "engine/core/node.h"
#include "engine/core/time.h"
#include "foundation/audio/audio_manager.h"

namespace zorvane {
namespace {

constexpr float kHandOverSpeed = 100;
constexpr float kHighFadeRate = 0.5f;

AudioSource& AddLoop(Node& node, const char* sound) {
  AudioSource& source = node.AddComponent<AudioSource>();
  source.SetClip(AudioManager::Instance().GetClip(sound));
  source.SetLoop(true);
  return source;
}

void FadeOut(AudioSource& loop, float rate) {
  if (!loop.IsPlaying()) return;
  // The rate is volume per second: from full, a rate of 1 takes one second to reach silence and
  // 0.5 takes two. The floor at 0 keeps the volume from going negative, and the loop stops there.
  loop.SetVolume(std::max(loop.Volume() - rate * Time::Delta(), 0.f));
  if (loop.Volume() <= 0) loop.Stop();
}

void FadeIn(AudioSource& loop) {
  // Only a stopped loop starts from zero. One that is halfway through fading out rises again from
  // its present volume, without a jump.
  if (!loop.IsPlaying()) {
    loop.SetVolume(0);
    loop.Play();
  }
  loop.SetVolume(Clamp01(loop.Volume() + Time::Delta()));
}

}  // namespace

void EngineSound::Awake() {
  audioSourceSpeed0To100 = AddLoop(GetNode(), "SFX/WembelRun/WR_SFX_EngineLow");
  audioSourceSpeed100To200 = AddLoop(GetNode(), "SFX/WembelRun/WR_SFX_EngineHigh");
}

// No step runs behind a popup, so the engine would drone on. The next step starts it again.
void EngineSound::Update() {
  if (Time::Scale() == 0) Silence();
}

void EngineSound::Follow(float displayedSpeed, bool hasFuel, bool isPulling) {
  if (AudioManager::Instance().IsSfxMute()) return Silence();
  AudioSource& low = *audioSourceSpeed0To100;
  AudioSource& high = *audioSourceSpeed100To200;
  // At a speed of 50 the factor is 0.5, which gives the low loop a pitch of 1.15 and the high one
  // 0.775.
  low.SetPitch(Lerp(0.8f, 1.5f, displayedSpeed / kHandOverSpeed));
  high.SetPitch(Lerp(0.6f, 0.95f, displayedSpeed / kHandOverSpeed));

  if (!hasFuel) {
    FadeOut(low, 1);
    FadeOut(high, kHighFadeRate);
  } else if (displayedSpeed > kHandOverSpeed) {
    high.SetVolume(1);
    if (!high.IsPlaying()) high.Play();
    FadeOut(low, 1);
  } else {
    // A speed of exactly 100 still belongs to the low loop. The high loop is cut here without a
    // fade. If the car is not pulling, the low loop is left as it is: it is neither started nor
    // raised.
    high.Stop();
    if (isPulling) FadeIn(low);
  }
}

void EngineSound::Silence() {
  audioSourceSpeed0To100->Stop();
  audioSourceSpeed100To200->Stop();
}

}  // namespace zorvane
