// The balloon that floats into the lobby now and then, carrying a gift for watching an ad.
#pragma once

#include "engine/ui/view.h"

namespace zorvane {

struct BallonAdsReward;

class BalloonAd : public Component {
 public:
  // Offers a gift if one is due. For the lobby's start, after the daily resets.
  void OnBallonAdsCheck();
  void OnClickBallonAds();

  Ref<Node> objBallonAdsGroup;
  Ref<Image> imgBallonAdsReward;
  Ref<Text> txBallonAdsCount;

 private:
  const BallonAdsReward* ballonAdsRewardJson = nullptr;
};

ui::View BalloonAdView();

}  // namespace zorvane
