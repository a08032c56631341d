// The stopwatch duel: the player stops a watch twice, and the last digits of the two stops, multiplied, must reach the
// product of a rival's two numbers.
#pragma once

#include "sidegames/frame/side_game.h"
#include "sidegames/games/game_rules.h"

namespace zorvane {

// One line of the scoreboard: a portrait and "first x second = product".
class DuelLine : public Component {
 public:
  // The first call fills the first place; the second the other, and the product.
  void Add(int number);
  int Product() const { return product; }

  Ref<Image> imgProfile;
  Ref<Text> txNum1;
  Ref<Text> txNum2;
  Ref<Text> txResult;

 private:
  int product = 1;
};

class PopupBoxLuloStopWatch : public SideGame {
 public:
  PopupBoxLuloStopWatch() : SideGame(SideGameId::StopWatch, EAnalyticsLogEvent::lulo_play_stopwatch) {}
  void Update() override;
  void OnClickTimerStart();
  void OnClickTimerStop();

  Ref<DuelLine> rival;
  Ref<DuelLine> player;
  Ref<Text> txClock;
  Ref<Text> txTimer;
  Ref<Animator> animWatch;
  Ref<Node> objHand;
  Ref<Node> objStart;
  Ref<Node> objStop;
  Ref<Node> objArrow;

 private:
  void SetUp() override;
  void OnStarted() override;
  void FirstInit() override;
  void SetTimerOn(bool on);

  int iRound = 0;  // runs started
  float fTimer = 0;
  bool isTimerOn = false;
};

ui::View StopWatchGameView(PopupBoxLuloStopWatch& duel);

}  // namespace zorvane
