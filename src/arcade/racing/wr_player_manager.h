// The player's car. It steers while a button is held and reacts to whatever it touches: walls, traffic, items and the
// banana. What that does to the speed goes to the road, and what it does to the fuel to the game's controller.
#pragma once

#include <vector>

#include "arcade/racing/road_layout.h"
#include "engine/ui/view.h"

namespace zorvane {

class ChildCollider;
class WR_ItemObject;
class WR_MapManager;

// The "+5,000" that rises over the car.
class WR_ScoreObject : public Component {
 public:
  Ref<Text> txScore;
};

class WR_PlayerManager : public Component {
 public:
  enum class EWRPlayerAnim {
    WR_Player_Idle,
    WR_Player_BananaDamage,
    WR_Player_Crash_SpeechBubble,
    WR_Player_End_SpeechBubble
  };
  static constexpr float kMoveSpeed = 6;  // sideways; traffic changes lanes as fast
  static constexpr Vec2 kBodySize{1.25f, 2.2f};

  static const char* ClipName(EWRPlayerAnim anim);

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

  void OnClickLeft(bool isOn);
  void OnClickRight(bool isOn);
  void OnDamageBanana();
  void AnimPlay(EWRPlayerAnim anim);

  Ref<WR_MapManager> mapManager;
  Ref<ChildCollider> transPlayer;
  Ref<Node> objScore;  // on the HUD, kept over the car
  Ref<Animator> animation;
  Ref<Node> chassis;
  Ref<Node> fxExhaust;
  Ref<Node> fxSlipstream;
  Ref<Node> fxTyreMarks;
  Ref<Node> fxParticle_L;
  Ref<Node> fxParticle_R;

  int lineNum = road::kStartLane;
  int iWall = 0;  // side walls touched
  bool isBanana = false;

 private:
  void RefreshDirection();
  void OnEnter(Node& other);
  void OnExit(Node& other);
  void Crash(float speedLeft);
  void Take(WR_ItemObject& item);
  void ShowWallEffect();
  void OnInoperable(float fTime);
  void OnScore(float fAddScore);
  Routine BananaMove();

  std::vector<Ref<WR_ScoreObject>> objScores;
  float moveDirection = 0;  // -1 is left
  bool isLeft = false;
  bool isRight = false;
  float fisInoperable = 0;  // seconds of lost control left
  Handle moveDirectionRoutine;
};

ui::View PlayerCarView(WR_PlayerManager& player);
ui::View ScorePopupView();

}  // namespace zorvane
