/*
 * Answers a drop with score, pop-ups, faces, sound and shaking. OnDrop is the way in: it starts
 * the score counting and, when lines broke, hands over to OnBreak, which holds the points back for
 * half a second so that the combo is seen first. The score on show and the combo flag carry over
 * from one drop to the next.
 */
#include "arcade/wemtris/wemtris_feedback.h"

#include "arcade/frame/effects.h"
#include "arcade/frame/node_pool.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/localize.h"
#include "foundation/popup/params/dialog_params.h"
#include "foundation/vibration_manager.h"
#include "strings/wemtris.h"

namespace zorvane {
namespace {

using Face = EWemtrisWembelFace;

constexpr int kVibrationMs = 50;
constexpr int kVibrationStrength = 50;
constexpr int kShakingCombo = 3;
constexpr float kShakeStrength = 10;
constexpr float kShakeDuration = 0.5f;

// In world units. Wide pop-ups keep near the middle, so that they stay on the screen.
constexpr float kWidePopupReach = 1.01f;
constexpr float kLineEffectDrop = 1;
constexpr double kPopupDelay = 0.5;

constexpr int kSmallGain = 9;
constexpr float kSmallGainSeconds = 0.2f;
constexpr float kGainSeconds = 0.6f;

Vec2 NearTheMiddle(Vec2 where) { return {std::clamp(where.x, -kWidePopupReach, kWidePopupReach), where.y}; }

// An all clear wins over the number of lines, so it is tested first. One and two lines both give
// Good.
Face FaceFor(const wemtris::DropOutcome& drop) {
  if (drop.isAllClear) return Face::Unbelievable;
  if (drop.scoredLines >= 4) return Face::Excellent;
  return drop.scoredLines == 3 ? Face::Great : Face::Good;
}

}  // namespace

void WemtrisFeedback::Start() {
  objScrennShakeOff->SetActive(!isWemtrisCameraShake);
  OnWembelFaceDefault();
}

void WemtrisFeedback::OnDrop(const wemtris::DropOutcome& drop, const wemtris::Tally& tally, Vec2 where) {
  // Set before anything else, because OnBreak and OnWembelFaceDefault read it.
  isCombo = tally.IsCombo();
  coScoreAnim.Stop();
  // The count goes on from the number now on show, so stopping the last one halfway makes no jump.
  coScoreAnim = StartRoutine(CoScoreAnimate(iBeforeScore, tally.iScore));
  if (!drop.lines.empty()) return OnBreak(drop, tally.iCombo, where);

  AddScoreEffect(drop.points, where);
  if (drop.endedCombo) return OnWembelFaceAnim(Face::Idle2);
  OnWembelFaceDefault();
}

void WemtrisFeedback::OnBreak(const wemtris::DropOutcome& drop, int iCombo, Vec2 where) {
  PlaySound("SFX/Wemtris/Wemtris_SFX_BlockLineRemove");
  if (isCombo) ComboEffect(iCombo, where);
  if (iCombo >= kShakingCombo) {
    // Two shakes at once would both move the frame, and the first to end would centre it under the
    // other.
    coMainFrameShake.Stop();
    coMainFrameShake = StartRoutine(MainFrameShake());
  }
  if (drop.lines.size() >= 2) VibrationManager::Instance().Vibrate(kVibrationMs, kVibrationStrength);

  OnWembelFaceAnim(FaceFor(drop));
  if (drop.isAllClear) {
    objUnbelievableGroup->Show();
    objAllClearGroup->Show();
    PlaySound("SFX/Common/Common_SFX_Fanfare");
  } else if (drop.scoredLines == 1) {
    PlaySound("SFX/Wemtris/Wemtris_SFX_Nice");
  }
  // `drop` is a reference and may be gone when the delay ends, so its values are copied.
  After(kPopupDelay, [this, points = drop.points, lines = drop.scoredLines, where] {
    AddScoreEffect(points, where);
    if (lines >= 2) LineEffect(lines, where);
  });
}

void WemtrisFeedback::OnWembelFaceAnim(Face face) {
  for (std::size_t i = 0; i < uiWemtrisWembelFaces.size(); ++i)
    uiWemtrisWembelFaces[i]->SetActive(static_cast<Face>(i) == face);
}

void WemtrisFeedback::OnWembelFaceDefault() { OnWembelFaceAnim(isCombo ? Face::Combo : Face::Idle); }

void WemtrisFeedback::ComboEffect(int iCombo, Vec2 where) {
  animComboScreen->Show();
  WemtrisUIFeedBack& popup = TakeFree(objCombos, *popupLayer, WemtrisComboView);
  popup.txDefault->SetText(Localize(Str::WemtrisCombo, iCombo));
  ReplayAt(popup.GetNode(), NearTheMiddle(where));
}

void WemtrisFeedback::AddScoreEffect(int points, Vec2 where) {
  WemtrisUIFeedBack& popup = TakeFree(objScoreAdds, *popupLayer, WemtrisScoreAddView);
  popup.txDefault->SetNumber(points);
  ReplayAt(popup.GetNode(), where);
}

void WemtrisFeedback::LineEffect(int lines, Vec2 where) {
  // Two lines give the first praise, three the second, and so on up to the last, which serves for
  // any more. `lines` must be at least 2, as OnBreak makes sure: a negative difference would
  // become a huge number and pick the last praise.
  const std::size_t praise = std::min<std::size_t>(lines - 2, uiWemtrisLineEffects.size() - 1);
  ReplayAt(*uiWemtrisLineEffects[praise], NearTheMiddle(where) - Vec2(0, kLineEffectDrop));
  PlaySound("SFX/Common/Common_SFX_Sparkle");
}

Routine WemtrisFeedback::CoScoreAnimate(int from, int to) {
  const float duration = to - from <= kSmallGain ? kSmallGainSeconds : kGainSeconds;
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += Time::kFixedStep;
    // From 100 to 140, half the time shows 120. The clamp makes the last step land exactly on
    // `to`, and storing each value lets the next count start from there.
    iBeforeScore = from + static_cast<int>(std::lrint(Clamp01(elapsed / duration) * static_cast<double>(to - from)));
    txScore->SetNumber(iBeforeScore);
    co_await FixedStep();
  }
}

Routine WemtrisFeedback::MainFrameShake() {
  // The sign for "shake off" doubles as the switch, so turning the shake off also ends one that is
  // running. While time stands still the frame keeps its place and the shake doesn't run out.
  for (float elapsed = 0; elapsed < kShakeDuration && !objScrennShakeOff->IsActiveSelf(); elapsed += Time::Delta()) {
    if (Time::Delta() > 0)
      rectMainFrame->pose.offset = Vec2{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)} * kShakeStrength;
    co_await NextFrame();
  }
  rectMainFrame->pose.offset = {};
}

void WemtrisFeedback::OnCameraShakeOnOff() {
  const bool shakes = !isWemtrisCameraShake;
  isWemtrisCameraShake = shakes;
  objScrennShakeOff->SetActive(!shakes);
  ShowNotice(Localize(shakes ? Str::ShakeTurnedOn : Str::ShakeTurnedOff), PopupCanvasType::Popup_Middle);
}

}  // namespace zorvane
