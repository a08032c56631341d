// The card of one game in the arcade hall. While the game is locked, holding its gauge pours volts in; once it is full,
// the card sells plays. It also shows the trophy and the rank reached, and opens the game's guide.
#pragma once

#include "arcade/frame/arcade_column.h"
#include "engine/ui/view.h"
#include "foundation/theme/meters.h"
#include "lobby/volt_injector.h"

namespace zorvane {

Sprite GamePackPicture(EGamePackType pack);

class UIGamePack : public Component {
 public:
  void Start() override;

  void OnClickPowerDown();
  void OnClickPowerUp();
  void OnClickGame();
  void OnClickGuild();
  void OnClickTrophy();

  EGamePackType eGamePackType{};
  Ref<Text> txGameName;
  Ref<Image> imgGamePack;
  Ref<Node> objLock;
  Ref<Node> objGaugeGroup;
  Ref<VoltInjector> injector;
  Ref<Gauge> imgGauge;
  Ref<Text> txGaugeCount;
  Ref<Node> fxPowerOn;
  Ref<Node> fxActive;
  Ref<Node> btStartGame;
  Ref<Text> txNeedCoin;
  Ref<Text> txTrophy;
  Ref<Text> txRank;
  Ref<Image> imgTrophy;
  Ref<Node> imgTrophyBase;

 private:
  // Made when the player has none yet.
  PGamePackData& Record() const;
  void ShowGauge();
  void ShowUnlocked(bool isUnlocked);
  void ShowAchievements();
  void OnGaugeFull();

  const GamePackData* gamePackDataJson = nullptr;
  bool isGameClick = false;
};

// `isTop` marks the card of the game played last.
ui::View GamePackCardView(UIGamePack& card, EGamePackType pack, bool isTop);

}  // namespace zorvane
