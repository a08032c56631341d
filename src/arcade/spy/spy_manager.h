// The spy game: hotel doors open one after another, and the player squirts the spies behind them before they squirt
// back, sparing everybody else. This runs the rounds and the door timer, and keeps score, combo and lives.
#pragma once

#include <optional>

#include "arcade/frame/arcade_game.h"
#include "arcade/frame/effects.h"
#include "arcade/spy/spy_door_object.h"
#include "foundation/json_manager.h"

namespace zorvane {

// The points that float up from a door.
class SpyDoorScore : public Component {
 public:
  Ref<Text> txScore;
};

class SpyManager : public ArcadeGame {
 public:
  static constexpr int kLives = 3;
  static constexpr int kMostBonusLives = 2;

  SpyManager() : ArcadeGame(EGamePackType::Ziz007) {}

  void Update() override;
  void FixedUpdate() override;
  void OnClickIntroSkip();

  // Points without a reaction percent leave the combo alone.
  void AddScore(int points, Vec2 world, std::optional<float> percent = {});
  void OnAttacked();
  void OnFail(SpyDoorObject& door);
  int LivesLeft() const { return iLife + iBonusLife; }

  int iRound = 1;
  int iScore = 0;
  bool isStart = false;  // a round is running
  bool isGameEnd = false;

  Ref<Node> objIntro;
  Ref<AnimEndEvent> animStartProduction;
  Ref<Node> objPlay;
  Ref<AnimEndEvent> animPlayIntro;
  std::vector<Ref<SpyDoorObject>> spyDoorObjects;
  Ref<AnimEndEvent> RoundGroup;
  Ref<Text> txDPRound;  // on the banner
  Ref<Text> txRound;
  Ref<Text> txScore;
  Ref<Node> objCombo;
  Ref<Text> txCombo;
  std::vector<Ref<Animator>> objLifes;
  std::vector<Ref<Animator>> objBonusLifes;
  Ref<Node> animFailGroup;
  Ref<Node> transScoreUIGroup;
  Ref<TouchEffects> transRPFxGroup;

 private:
  void StartGame() override;
  void IntroWait();
  void TakeRoundRows();
  void AnnounceRound();
  void OpenDoor();
  void RoundCheck();
  void ShowCombo();
  void OnScorePool(int points, Vec2 world);
  Routine Die(Ref<SpyDoorObject> failingDoor);

  const SPY_RoundData* roundDataJson = &FirstRow<SPY_RoundData>();
  const SPY_ScoreData* scoreDataJson = &FirstRow<SPY_ScoreData>();
  int maxRound = 1;
  int openDoorCount = 0;  // openings left in the round
  float nextOpenTime = 0;
  int iCombo = 0;
  int iLife = kLives;
  int iBonusLife = 0;
  std::vector<Ref<SpyDoorScore>> doorScores;
};

// It hides itself when it is over.
ui::View SpyDoorScoreView(SpyDoorScore& score);

// The scene and its guide.
void RegisterSpyGame();

}  // namespace zorvane
