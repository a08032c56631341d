/*
 * Runs the countdown of the dynamite game and judges where it was stopped. SetUp draws the target
 * window and fills in the texts and the fuse, Update burns the time down, and OnClickStop compares
 * it with the window, whether the player pressed or the time ran out. The outcome is shown a
 * moment later by Defuse or Explode. Times are in hundredths of a second, apart from the constants
 * named in seconds.
 */
#include "sidegames/games/dynamite_game.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "platform/log.h"

namespace zorvane {
namespace {

constexpr float kHundredthsPerSecond = 100;
constexpr float kFullCountdown = 20 * kHundredthsPerSecond;
// These are readings of a clock that runs down, so the earliest target is the larger number.
constexpr float kEarliestTargetSeconds = 15;
constexpr float kLatestTargetSeconds = 3;
constexpr double kSuspenseSeconds = 1;

}  // namespace

void PopupBoxLuloShopDynamite::SetUp() {
  window = FuseWindow::Around(Random::Range(kLatestTargetSeconds, kEarliestTargetSeconds), Values().Value1);
  txTargetTime->SetText(window.Text());
  txGuideTarget->SetText(window.Text());
  txGuideTimer->SetText(FuseText((window.fMinTime + window.fMaxTime) / 2));
  // The middle of the window as a share of the countdown: for 850 to 950 it is 1800 / 4000 = 0.45.
  fuse->target = (window.fMinTime + window.fMaxTime) / (2 * kFullCountdown);
  fCurrentTime = kFullCountdown;
  ShowCountdown();
}

void PopupBoxLuloShopDynamite::FirstInit() {
  objSpark->Show();
  PlaySound("SFX/LuloShop/LS_SFX_Fizzle");
  StartTimerSound("SFX/Common/Common_SFX_Timer");
}

void PopupBoxLuloShopDynamite::Update() {
  if (!IsRunning()) return;
  fCurrentTime -= Time::Delta() * kHundredthsPerSecond;
  if (fCurrentTime < 0) {
    // The stop is judged on the time below zero. The clamp must come before ShowCountdown, because
    // Fuse::PointAt takes a square root of the share.
    OnClickStop();
    fCurrentTime = 0;
  }
  ShowCountdown();
}

void PopupBoxLuloShopDynamite::ShowCountdown() {
  txTimer->SetText(FuseText(fCurrentTime));
  fuse->left = fCurrentTime / kFullCountdown;
  objSpark->position = Fuse::PointAt(fuse->left);
}

void PopupBoxLuloShopDynamite::OnClickStop() {
  if (!IsRunning()) return;
  const bool isInTime = window.Holds(fCurrentTime);
  LogDebug("The fuse was stopped at {0:0}, with the target at {1}.", fCurrentTime, window.Text());
  Settle(isInTime);
  imgBG_Stop->Show();
  objSpark->Hide();
  imgHost->SetSprite("Mascot/Nubb_Surprised");
  animPlay->Play(kTenseClip);
  PlaySound("SFX/LuloShop/LS_SFX_Fizzle");
  // The verdict is captured by value, so the wait cannot change it.
  After(kSuspenseSeconds, [this, isInTime] { isInTime ? Defuse() : Explode(); });
}

void PopupBoxLuloShopDynamite::Defuse() {
  imgHost->SetSprite("Mascot/Nubb_Happy");
  objSafe->Show();
  PlaySound("SFX/Common/Common_SFX_Sparkle");
  WinAfterClip(kSuccessClip);
}

void PopupBoxLuloShopDynamite::Explode() {
  imgHost->SetSprite("Mascot/Nubb_Sad");
  objBlast->Show();
  animPlay->Play(kBlastClip);
  PlaySound("SFX/Common/Common_SFX_Explosion");
  Lose();
}

}  // namespace zorvane
