// The short fuse: a countdown from twenty seconds runs in hundredths, and must be stopped inside a target window.
#pragma once

#include "sidegames/frame/side_game.h"
#include "sidegames/games/game_rules.h"

namespace zorvane {

// The cord that burns down with the countdown, with a green bead where the target lies. Its node's middle is the
// dynamite's end.
class Fuse : public Graphic {
 public:
  // Shares run from 0 at the dynamite to 1 at the far end.
  static Vec2 PointAt(float share);
  void Draw(Painter& painter, const Rect& rect) const override;

  float left = 1;
  float target = 0;
};

class PopupBoxLuloShopDynamite : public SideGame {
 public:
  static constexpr const char* kSuccessClip = "LuloShop_Dynamaite_Success";
  static constexpr const char* kTenseClip = "LuloShop_Dynamaite_Wait";
  static constexpr const char* kBlastClip = "LuloShop_Dynamaite_Blast";

  PopupBoxLuloShopDynamite() : SideGame(SideGameId::Dynamite, EAnalyticsLogEvent::lulo_play_bomb) {}
  void Update() override;
  void OnClickStop();

  Ref<Text> txTargetTime;
  // On the guide's picture.
  Ref<Text> txGuideTarget;
  Ref<Text> txGuideTimer;
  Ref<Text> txTimer;
  Ref<Node> imgBG_Stop;
  Ref<Fuse> fuse;
  Ref<Node> objSpark;
  Ref<Image> imgHost;
  Ref<Node> objSafe;
  Ref<Node> objBlast;

 private:
  void SetUp() override;
  void FirstInit() override;
  void ShowCountdown();
  void Defuse();
  void Explode();

  FuseWindow window;
  float fCurrentTime = 0;  // hundredths
};

ui::View DynamiteGameView(PopupBoxLuloShopDynamite& dynamite);

}  // namespace zorvane
