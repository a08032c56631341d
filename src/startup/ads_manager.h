// Shows the three kinds of advertisement: rewarded ads, interstitials and the banner of the play scenes. While the
// player owns an ad removal none is shown, and every rewarded offer pays at once.
#pragma once

#include "foundation/singleton.h"

namespace zorvane {

class AdsManager : public Singleton<AdsManager> {
 public:
  int iFOObjectCount = 0;  // finds since the hunt's last interstitial

  void Init() {}
  static bool IsAdsRemoved();

  // Either callback may run after the caller is gone: Guard them. An ad that is closed early calls neither.
  void ShowRewardedAd(Action actRewardEnd, Action actFail = {});
  void ShowInterstitialAd();
  // For the close of an arcade result: every third call shows an interstitial.
  void ShowInterstitialAdGamePack();

  void BannerAdLoad(bool isTop);
  void BannerAdDestory();

 private:
  int iGamePackInterstitialCount = 0;
};

}  // namespace zorvane
