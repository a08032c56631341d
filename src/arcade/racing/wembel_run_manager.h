// The controller of the racing game, Wembel Run: intro, countdown, the head-up display and the fuel. Fuel drains all
// the time, cans refill it and hits cost some; the run ends when the empty car has rolled to a stop.
#pragma once

#include "arcade/frame/arcade_game.h"

namespace zorvane {

class AnimEndEvent;
class WR_MapManager;
class WR_PlayerManager;

// An upright bar with a marker that rides on its fill.
class FuelGauge : public Component {
 public:
  void SetLevel(float share);

  Ref<Image> imgGaugeBar;
  Ref<Node> transGaugeImageBar;
};

class WembelRunManager : public ArcadeGame {
 public:
  static constexpr float kMaxGauge = 100;

  WembelRunManager() : ArcadeGame(EGamePackType::WembelRun) {}

  void FixedUpdate() override;
  void Update() override;
  void OnClickSkip();

  // Adds a can to the tank and to the combo, and gives the points that it is worth.
  float OnFuelHeal(float fuelHeal, float defaultScore);
  void OnFuelComboCrash() { iFuelCombo = 0; }
  void FuelDamage();

  Ref<WR_MapManager> mapManager;
  Ref<WR_PlayerManager> playerManager;
  Ref<Text> txScore;
  Ref<Text> txCarSpeed;
  Ref<Node> speedNeedle;
  Ref<Text> txDistance;
  Ref<Text> txStartCount;
  Ref<Node> objGo;
  Ref<FuelGauge> objGaugeGroup;
  Ref<FuelGauge> objGaugeBonusGroup;
  Ref<Node> objFuelShortageAlert;
  Ref<Node> animCombo;
  Ref<Text> txComboCount;
  Ref<Animator> animStartProduction;
  Ref<AnimEndEvent> animendStartProduction;
  Ref<Node> TouchControlGroup;
  Ref<Button> btLeft;
  Ref<Button> btRight;

  float fGauge = kMaxGauge;  // not clamped: a can may overfill the tank
  int iFuelCombo = 0;
  bool isGame = true;  // the run is live

 private:
  void StartGame() override;
  Routine GameStartCount();
  void ShowDashboard();
  void StepGauge();
  void OnGameEnd();

  Ref<FuelGauge> gaugeInUse;
  float currentFuelCoolTime = 0;  // seconds during which a further hit costs no fuel
};

void RegisterRacing();

}  // namespace zorvane
