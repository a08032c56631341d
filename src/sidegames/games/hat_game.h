// The hat tower: Grumbo wears a stack of hats, which come off from the top, each by the button of its kind, and his own
// last. A wrong button costs time.
#pragma once

#include <vector>

#include "foundation/widgets/time_gauge.h"
#include "sidegames/frame/side_game.h"

namespace zorvane {

inline constexpr int kHatKinds = 4;
inline constexpr int kGrumbosHat = 1;

// Kinds count from 1.
Sprite HatPicture(int kind);

class LuloShopHatObject : public Component {
 public:
  void InitData(int kind, bool fallsLeft);
  // Sends it spinning off the tower.
  void OnRemove();

  Ref<Image> imgHat;
  int num = kGrumbosHat;

 private:
  bool isLeft = false;
};

class PopupBoxLuloShopHat : public SideGame {
 public:
  static constexpr float kTowerScale = 3.9f;
  // The view starts this far up the tower, and comes down with its top.
  static constexpr float kClimb = 2700;
  static constexpr const char* kResultClip = "LuloShop_Hat_Result";

  PopupBoxLuloShopHat() : SideGame(SideGameId::Hat, EAnalyticsLogEvent::lulo_play_hat) {}
  void FixedUpdate() override;
  void OnClickButton(int num);

  std::vector<Ref<LuloShopHatObject>> imgHats;  // from the bottom
  Ref<Node> bgGroup;
  Ref<Node> imgGrumbo_Hat;
  Ref<Image> imgHost;
  Ref<Node> objSurprise;
  Ref<Node> objPointers;
  Ref<Text> txHatsLeft;
  Ref<TimeGauge> gauge;

 private:
  void SetUp() override;
  void FirstInit() override;
  void RemoveTopHat();
  void LiftOwnHat();
  void SlideBackground();
  void PointAtTop();

  int currentIndex = -1;  // of the top hat
  float fBackGroundY = -kClimb;
  Handle slide;
};

ui::View HatGameView(PopupBoxLuloShopHat& hats);

}  // namespace zorvane
