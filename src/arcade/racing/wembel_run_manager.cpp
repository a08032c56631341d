/*
 * Leads the race from the intro to the payout. `StartGame` sets up the screen and shows the intro,
 * whose end starts the countdown; that hands over to the map manager. From then on `FixedUpdate`
 * refreshes the dashboard and burns fuel until tank and speed are both at zero, when `OnGameEnd`
 * pays out. `isGame` gates all of this, and RoadSpawner stops its routines by it.
 */
#include "arcade/racing/wembel_run_manager.h"

#include "arcade/frame/album_bonus.h"
#include "arcade/frame/arrow_keys.h"
#include "arcade/frame/effects.h"
#include "arcade/racing/road_chunk.h"
#include "arcade/racing/wr_map_manager.h"
#include "arcade/racing/wr_player_manager.h"
#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/child_collider.h"
#include "foundation/json_manager.h"

namespace zorvane {
namespace {

// A full tank lasts `kMaxGauge` / 2 seconds without cans or hits.
constexpr float kFuelPerSecond = 2;
constexpr float kLowFuel = 20;
constexpr int kShortestShownCombo = 2;
constexpr int kCountdown = 3;
constexpr double kResultDelay = 2;
constexpr float kNeedleSwing = 120;

}  // namespace

void FuelGauge::SetLevel(float share) {
  imgGaugeBar->fillAmount = Clamp01(share);
  // Uses the clamped fill, so the marker stays within the bar: with a bar 200 high, 0.75 puts it
  // at 50 and an empty tank at -100.
  transGaugeImageBar->position.y = (imgGaugeBar->fillAmount - 0.5f) * imgGaugeBar->GetNode().GetBox().size.y;
}

void WembelRunManager::StartGame() {
  Camera::Main().size = road::kCameraSize;
  Camera::Main().background = kRoadsideGrass;
  AudioManager::Instance().PlayBGM("BGM/BGM_WembelRun");

  // Chosen once per race; `StepGauge` then speaks to whichever was picked.
  gaugeInUse = HasAlbumBonus(AlbumBonus::RacingFuelGauge) ? objGaugeBonusGroup : objGaugeGroup;
  gaugeInUse->Show();
  gaugeInUse->SetLevel(1);
  // Handed over before the intro is shown, since the countdown starts from this callback.
  animendStartProduction->InitData([this] { StartRoutine(GameStartCount()); });
  AfterFirstGuide([this] {
    btSkip->Show();
    animStartProduction->Show();
  });
}

void WembelRunManager::OnClickSkip() {
  // Hidden first, so that the intro is skipped only once. Skipping merely plays another clip and
  // does not start the countdown itself.
  btSkip->Hide();
  animStartProduction->Play("Skip");
}

Routine WembelRunManager::GameStartCount() {
  animStartProduction->Hide();
  btSkip->Hide();
  TouchControlGroup->Show();
  playerManager->transPlayer->Show();
  PlaySound("SFX/WembelRun/WR_SFX_StartCountDown");
  co_await CountDown(txStartCount, kCountdown);
  txStartCount->Hide();
  objGo->Show();
  // Comes last, after the countdown has run out.
  mapManager->OnProductDone();
}

void WembelRunManager::Update() {
  FollowKey(Key::Left, *btLeft);
  FollowKey(Key::Right, *btRight);
}

void WembelRunManager::FixedUpdate() {
  // Leaving ends the race without `OnGameEnd`, so nothing is paid out from here.
  if (IsLeaving()) isGame = false;
  if (!isGame) return;
  ShowDashboard();
  // Runs on below zero; only its sign matters to `FuelDamage`.
  currentFuelCoolTime -= Time::Delta();
  TrophyCheck(mapManager->fScore);
  // No fuel is burnt before the intro and countdown are over.
  if (mapManager->isProductDone) StepGauge();
}

void WembelRunManager::ShowDashboard() {
  txCarSpeed->SetText(Format("{0:0}", mapManager->fDisplaySpeed()));
  // Standing still the needle is at 120, at 20 units a second upright at 0, and at top speed at
  // -120.
  speedNeedle->rotation = Lerp(kNeedleSwing, -kNeedleSwing, mapManager->fCurrentSpeed / kMaxSpeed);
  txDistance->SetText(Format("{0:#,##0}m", mapManager->fDistance));
  txScore->SetText(Format("{0:#,##0}", DisplayedScore(mapManager->fScore)));
}

void WembelRunManager::StepGauge() {
  fGauge -= kFuelPerSecond * Time::Delta();
  gaugeInUse->SetLevel(fGauge / kMaxGauge);
  objFuelShortageAlert->SetActive(fGauge < kLowFuel);
  // An empty tank alone does not end the race: the car rolls on, and a can taken meanwhile can
  // still refill it.
  if (fGauge <= 0 && mapManager->fCurrentSpeed <= 0) OnGameEnd();
}

float WembelRunManager::OnFuelHeal(float fuelHeal, float defaultScore) {
  fGauge += fuelHeal;
  // Uses the count before this can is added, so the first earns no extra. With a default of 100
  // and a combo score of 50, three cans give 100, 150 and 200.
  const float addScore = defaultScore + FirstRow<WR_ConstValue>().FuelComboScore * iFuelCombo;
  if (++iFuelCombo >= kShortestShownCombo) {
    txComboCount->SetNumber(iFuelCombo);
    Replay(*animCombo);
  }
  return addScore;
}

void WembelRunManager::FuelDamage() {
  // Hits during the cooling time cost nothing and do not extend it.
  if (currentFuelCoolTime > 0) return;
  const WR_ConstValue& values = FirstRow<WR_ConstValue>();
  fGauge -= values.FuelDamage;
  currentFuelCoolTime = values.FuelDamageCoolTime;
}

void WembelRunManager::OnGameEnd() {
  // Set before the rest, so the next `FixedUpdate` returns early and the race cannot end twice.
  isGame = false;
  btPause->Hide();
  objFuelShortageAlert->Hide();
  playerManager->AnimPlay(WR_PlayerManager::EWRPlayerAnim::WR_Player_End_SpeechBubble);
  PlaySound("SFX/WembelRun/WR_SFX_OutOfFuel");
  // Paid out at once; only the result screen waits, and it shows a copy taken now.
  const ArcadeResult result = PayOut(pack, {.score = std::floor(mapManager->fScore), .count = mapManager->fDistance});
  After(kResultDelay, [this, result] { OpenResult(result); });
}

}  // namespace zorvane
