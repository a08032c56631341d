// The bar across the top of the lobby: the player's picture and level, and the currencies of the page that shows.
#pragma once

#include "engine/ui/view.h"
#include "foundation/enums.h"
#include "foundation/theme/meters.h"

namespace zorvane {

class LobbyManager;

class LobbyTopBar : public Component {
 public:
  Ref<Text> txNickname;
  Ref<Text> txLevel;
  Ref<Gauge> imgExp;

  Ref<Node> huntCounters;
  Ref<Text> txEnergyCount;
  Ref<Node> imgChargeTime;
  Ref<Text> txEnergyChargeTime;
  Ref<Text> txPowerCount;
  Ref<Text> txCashCount;

  Ref<Node> arcadeCounters;
  Ref<Text> txCoinCountGamePack;
  Ref<Text> txPowerCountGamePack;
  Ref<Text> txCoupon;

  // Draws everything, and from then on follows the player's state.
  void InitData();
  void ShowArcadeCounters(bool arcade);

 private:
  void ReflashGoods();
  void UpdateEnergy();
  void ReflashLevel();
  void ReflashName();
};

ui::View LobbyTopBarView(LobbyTopBar& bar, LobbyManager& lobby);

}  // namespace zorvane
