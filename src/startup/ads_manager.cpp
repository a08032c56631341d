#include "startup/ads_manager.h"

#include "foundation/save/save_manager.h"
#include "foundation/user_manager.h"

namespace zorvane {
namespace {

constexpr int kArcadeResultsPerInterstitial = 3;

}  // namespace

bool AdsManager::IsAdsRemoved() { return User().nowTime() < User().userInfo.dtAdsRemove(); }

void AdsManager::ShowRewardedAd(Action actRewardEnd, Action) {
  if (actRewardEnd) actRewardEnd();
  User().SetCollectionValue(ECollectionType::AdsWatch, -1, -1, 1);
  Save(ESaveData::CollectionType);
}

void AdsManager::ShowInterstitialAd() {}

void AdsManager::ShowInterstitialAdGamePack() {
  if (++iGamePackInterstitialCount < kArcadeResultsPerInterstitial) return;
  iGamePackInterstitialCount = 0;
  ShowInterstitialAd();
}

void AdsManager::BannerAdLoad(bool) {}

void AdsManager::BannerAdDestory() {}

}  // namespace zorvane
