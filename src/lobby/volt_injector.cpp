/*
 * Moves volts from the player into a target in steps that grow while the injection runs. Begin
 * stores the target and resets the pace; Update then asks the pace each frame whether a step is
 * due, and InjectBolt carries it out until the volts run out or the target is full.
 */
#include "lobby/volt_injector.h"

#include "engine/core/time.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data_manager.h"
#include "foundation/localize.h"
#include "foundation/popup/params/dialog_params.h"
#include "foundation/user_manager.h"
#include "strings/common.h"

namespace zorvane {
namespace {

constexpr float kSlowStepSeconds = 0.1f;
constexpr float kSlowGrowth = 0.1f;  // of the amount, on top of kGrowth
constexpr float kGrowth = 0.1f;
constexpr float kFastFrom = 2.5f;  // from this amount on, every frame has a step
constexpr float kSoundSeconds = 0.5f;
constexpr double kFullDelay = 0.15;

}  // namespace

bool InjectionPace::Advance(float frameSeconds) {
  if (fBoltInjectCount < kFastFrom) {
    boltWaitTime += frameSeconds;
    if (boltWaitTime <= kSlowStepSeconds) return false;
    boltWaitTime = 0;
    fBoltInjectCount += fBoltInjectCount * kSlowGrowth;
  }
  fBoltInjectCount += kGrowth;
  return true;
}

int InjectionPace::Take(int most) {
  // The cap is kept, not just applied to this step: 5.3 capped at 2 goes on from 2, back in the
  // slow phase.
  fBoltInjectCount = std::min(fBoltInjectCount, static_cast<float>(most));
  return static_cast<int>(fBoltInjectCount);
}

bool VoltInjector::Begin(Target next) {
  if (isInjectionTime) return false;
  if (User().userInfo.miniGameOpen <= 0) {
    ShowNotice(Localize(Str::NotEnoughVolts), PopupCanvasType::Popup_Middle);
    return false;
  }
  target = std::move(next);
  pace = {};
  fSFXAudio = 1;  // so that the first step sounds
  isInjectionTime = true;
  return true;
}

void VoltInjector::Update() {
  if (isInjectionTime && pace.Advance(Time::Delta())) InjectBolt();
}

void VoltInjector::InjectBolt() {
  int& volts = User().userInfo.miniGameOpen;
  int& count = target.count();
  const int most = std::min(volts, target.maximum - count);
  // Reached when the volts are used up or the target was full from the start; onFull is not called
  // then.
  if (most <= 0) return End();

  const int moved = pace.Take(most);
  count += moved;
  volts -= moved;
  if (count >= target.maximum) {
    End();
    // The target is still used here and below, so End must leave it intact.
    After(kFullDelay, target.onFull);
  }
  User().SetCollectionValue(ECollectionType::MiniGameOpen, -1, -1, moved);
  target.onStep();
  DataManager::Instance().OnReflashRewardCount.Fire(EItemClass::MiniGameOpen);
  PlayChargingSound();
}

void VoltInjector::PlayChargingSound() {
  fSFXAudio += Time::Delta();
  if (fSFXAudio <= kSoundSeconds) return;
  fSFXAudio = 0;
  AudioManager::Instance().PlaySFX("SFX/Lobby/Lobby_SFX_Charging");
}

}  // namespace zorvane
