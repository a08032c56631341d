// The carrot rocket: it launches after a random delay, and the player photographs it as it passes the viewfinder's
// band. Three good photos win, and one miss loses.
#pragma once

#include <vector>

#include "sidegames/frame/side_game.h"

namespace zorvane {

struct LuloShopCarrotRoundData {
  float fRocketLaunchTimeMin = 0;
  float fRocketLaunchTimeMax = 0;
  float fRocketLaunchSpeed = 0;
};

class PopupBoxLuloShopCarrotRocket : public SideGame {
 public:
  static constexpr int kRounds = 3;
  static constexpr const char* kReadyClip = "LuloShop_CarrotRocket_Ready";
  static constexpr const char* kLaunchClip = "LuloShop_CarrotRocket_Play";

  PopupBoxLuloShopCarrotRocket() : SideGame(SideGameId::CarrotRocket, EAnalyticsLogEvent::lulo_play_roket) {}
  void Update() override;
  void OnClickStopRocket();

  std::vector<Ref<Node>> objClears;
  Ref<Node> imgRocket;  // placed by its window
  Ref<Node> Fx_Fire;
  Ref<Node> fx_RocketSmoke;
  Ref<Node> imgAim;
  Ref<Node> transRocketFirstPos;
  Ref<Node> transRocketEndPos;
  Ref<Image> imgHost;
  Ref<AnimEndEvent> ResultGroup;
  Ref<Node> rectPicture;
  Ref<Node> imgPictureInRocket;
  Ref<Node> CheckSlotGroup;
  Ref<Node> imgClear;
  Ref<Node> imgSuccess;
  Ref<Node> imgMiss;

 private:
  void SetUp() override;
  // The intro and each ready clip end here.
  void FirstInit() override { RocketLaunchWait(); }
  void RocketLaunchWait();
  void Launch();
  void ResultWait();
  void PutRocketBack();
  const LuloShopCarrotRoundData& Round() const { return luloShopCarrotRoundDatas[iRound - 1]; }

  std::vector<LuloShopCarrotRoundData> luloShopCarrotRoundDatas;
  int iRound = 1;
  bool isLaunchMove = false;
  bool isPassed = false;
};

ui::View RocketGameView(PopupBoxLuloShopCarrotRocket& rocket);

}  // namespace zorvane
