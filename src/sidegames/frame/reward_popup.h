// The prize of a won side game: taken as it is, or doubled for an ad. It flies to its counter, and the popup closes.
#pragma once

#include <vector>

#include "foundation/popup/popup_box.h"
#include "foundation/tables/sidegame_tables.h"
#include "foundation/widgets/reward_widgets.h"
#include "hunt/quests/tool_strip.h"

namespace zorvane {

struct PopupBoxLuloShopRewardParam : PopupBoxBaseParam {
  Lulo_RewardData rewardDataJson;
  Action pay;  // pays the prize once over
};

// From this call on the prize is owed: if the popup never gets to hand it over, it is paid all the same.
PopupBoxLuloShopRewardParam OfferPrize(const Lulo_RewardData& prize);

class PopupBoxLuloShopReward : public Popup<PopupBoxLuloShopRewardParam> {
 public:
  void Start() override;
  void OnClickOk();
  void OnClickAds();

  Ref<Image> imgReward;
  Ref<Text> txCount;
  Ref<Text> txRewardName;
  Ref<ParticleEmitter> fx_Get;
  Ref<ParticleEmitter> fx_Get_Ads;
  Ref<Node> objTop;
  Ref<Node> objTools;
  Ref<Node> objButtons;
  std::vector<Ref<UILuloShopBottomItem>> uILuloShopBottomItems;

 private:
  const Lulo_RewardData& Prize() const { return param.rewardDataJson; }
  // Shows how many the player has, and answers the icon beside that number, if there is one.
  Ref<Node> OnReflashTopBottomUI();
  void SetBurstCount(int iTotalCount);
  void Pay(ParticleEmitter& effect);
  void OnAdWatched();
  void OnEffectFirstEnd();
  void OnEffectEnd();

  bool isReward = false;  // an ad has been asked for
  bool isPaid = false;
};

void RegisterSideGameReward();

}  // namespace zorvane
