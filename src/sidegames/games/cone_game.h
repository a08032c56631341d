// The magic hat: an object flies into a cone hat again and again, and the player picks it from three. Five right
// answers before the time runs out win; with each the hat shrinks.
#pragma once

#include <functional>
#include <vector>

#include "foundation/widgets/time_gauge.h"
#include "sidegames/frame/side_game.h"
#include "sidegames/games/game_rules.h"

namespace zorvane {

class LuloShopConeButton : public Component {
 public:
  void InitData(int objectId);
  void OnClickAnswerSelect() { actClick(*this); }
  void ShowVerdict(bool isRight);

  Ref<Shape> objSelect;
  Ref<Image> imgFO;
  std::function<void(LuloShopConeButton&)> actClick;
  int num = 0;
};

class PopupBoxLuloShopCone : public SideGame {
 public:
  static constexpr int kRounds = 5;
  // How far below a hat of scale 1 its light reaches.
  static constexpr float kLightLength = 620;
  static constexpr const char* kNextClip = "LuloShop_ConeHat_NextPlay";

  PopupBoxLuloShopCone() : SideGame(SideGameId::Cone, EAnalyticsLogEvent::lulo_play_saw) {}
  void FixedUpdate() override;

  Ref<Node> imgConeHat;
  Ref<Node> objFlyer;
  Ref<Image> imgMoveFO;
  Ref<Node> transFirstPos;
  Ref<Node> transEndPos;
  Ref<Image> imgHost;
  std::vector<Ref<Node>> objClears;
  Ref<TimeGauge> gauge;
  Ref<Node> btSelectGroup;
  std::vector<Ref<LuloShopConeButton>> luloShopConeButtons;
  Ref<Node> SuccessGroup;
  Ref<Image> imgSuccessFO;

 private:
  static constexpr int kFirstObject = 1;
  static constexpr int kLastObject = 79;

  void SetUp() override;
  void FirstInit() override;
  void Deal();
  void BeginFlight();
  void Fly(float seconds);
  void OnClickAnswerSelect(LuloShopConeButton& button);
  Routine DealAfterVerdict(bool wasRight);
  void ScaleHat(float scale) { imgConeHat->scale = {scale, scale}; }

  ObjectDeck deck{kFirstObject, kLastObject};
  int answer = 0;
  int iRound = 0;
  bool isMoveFO = false;  // answers are taken
  bool isWaiting = false;
  float fWaitTimer = 0;
};

ui::View ConeGameView(PopupBoxLuloShopCone& cone);

}  // namespace zorvane
