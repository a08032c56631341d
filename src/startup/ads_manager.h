// Shows the three kinds of advertisement: rewarded ads, interstitials and the banner of the play scenes. While the
// player owns an ad removal none is shown, and every rewarded offer pays at once.
#pragma once

#include <memory>

#include "foundation/singleton.h"
#include "platform/services/ad_service.h"

namespace zorvane {

class AdsManager : public Singleton<AdsManager> {
 public:
  // Finds since the hunt's last interstitial. Nothing counts them: a search is not interrupted by ads.
  int iFOObjectCount = 0;

  void Init() {}
  static bool IsAdsRemoved();

  // Either callback may run after the caller is gone: Guard them. An ad that is closed early calls neither.
  void ShowRewardedAd(Action onReward, Action onFail = {});
  void ShowInterstitialAd();
  // For the close of an arcade result: every third call shows an interstitial.
  void ShowInterstitialAdGamePack();

  void BannerAdLoad(bool isTop);
  void BannerAdDestory() { bannerAd.reset(); }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void LoadInterstitialAd();
  void LoadRewardedAd();
  void FailRewardedAd();
  static void ShowFailRewardAdsPopup();

  std::unique_ptr<Ad> bannerAd;
  std::unique_ptr<Ad> interstitialAd;
  std::unique_ptr<Ad> rewardedAd;
  Action actRewardEnd;
  Action actFail;
  int iGamePackInterstitialCount = 0;
  // The service's callbacks only raise these, and the next frame acts on them.
  bool isInitializeCheck = false;
  bool isRewardedAdEarned = false;
};

}  // namespace zorvane
