// Shows one trophy with its condition and its rewards: the one just earned in a game, or the next to earn from the
// hall. It only shows the rewards; the game's frame pays them.
#pragma once

#include "foundation/popup/popup_box.h"
#include "foundation/tables/arcade_tables.h"

namespace zorvane {

struct PopupBoxTrophyParam : PopupBoxBaseParam {
  EGamePackType eGamePackType = EGamePackType::WembelRun;
  const TrophyData* trophyDataJson = nullptr;  // the trophy just earned
  Action actClose;
};

class PopupBoxTrophy : public Popup<PopupBoxTrophyParam> {
 public:
  void Start() override;
  void Close() override;

  Ref<Text> txTitle;
  Ref<Image> imgTrophy;
  Ref<Text> txTrophy;
  Ref<Text> txWinCondition;
  std::vector<Ref<Node>> shelf;  // one cup for each grade
  Ref<Node> transRewardtGridGroup;
  Ref<Node> transTopGroup;
  Ref<Node> objSuccessGroup;

 private:
  void ShowRewards(int rewardID, bool isClear);
};

void RegisterTrophyPopup();

}  // namespace zorvane
