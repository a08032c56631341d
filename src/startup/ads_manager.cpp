/*
 * Keeps one ad of each kind and decides whether a request shows it, pays without it or fails.
 * Start asks the service for consent, and its answer makes Update load the first interstitial and
 * rewarded ad. After that, closing one of these two loads the next. A reward is paid in Update,
 * not in the service's callback. RequestFor supplies the callbacks that all kinds share, and the
 * loaders replace some of them.
 */
#include "startup/ads_manager.h"

#include "foundation/localize.h"
#include "foundation/popup/params/dialog_params.h"
#include "foundation/popup/popup_box.h"
#include "foundation/save/save_manager.h"
#include "foundation/user_manager.h"
#include "platform/device.h"
#include "platform/log.h"
#include "startup/backend_manager.h"
#include "startup/stand_ins/house_ads.h"
#include "strings/common.h"
#include "strings/startup.h"

namespace zorvane {
namespace {

constexpr int kArcadeResultsPerInterstitial = 3;

AdService& Service() { return HouseAds::Instance(); }
const Settings& AdSettings() { return Device::Current().GetSettings(); }

// A request whose callbacks log, and report the revenue.
AdRequest RequestFor(AdKind kind, const std::string& unitId, const char* adFormat) {
  // The lambdas keep the bare pointers, so both texts must outlive the ad. String literals do.
  const auto logs = [adFormat](const char* event) { return [=] { LogInfo("{0} {1}", adFormat, event); }; };
  return {.kind = kind,
          .unitId = unitId,
          .callbacks = {.onLoaded = logs("loaded"),
                        .onFailedToLoad = [adFormat](int code) { LogError("{0} failed to load: {1}", adFormat, code); },
                        .onShown = logs("shown"),
                        .onFailedToShow = logs("failed to show"),
                        .onClicked = logs("clicked"),
                        .onRewardEarned = logs("earned its reward"),
                        .onClosed = logs("closed"),
                        .onPaid =
                            [adFormat](double ecpm) {
                              // A paid banner is reported under the ad unit name "House_BannerAd".
                              BackendManager::Instance().LogAnalyticsEventAdPaid(
                                  ecpm, Format("{0}_{1}", kAdPlatform, adFormat), adFormat);
                            }}};
}

// Also counts the ad as watched, and does so for players with an ad removal, who are paid without
// seeing one.
void PayAdReward(const Action& reward) {
  if (reward) reward();
  User().SetCollectionValue(ECollectionType::AdsWatch, -1, -1, 1);
  Save(ESaveData::CollectionType);
}

}  // namespace

// The removal has an end: at the very moment of dtAdsRemove, ads are back.
bool AdsManager::IsAdsRemoved() { return User().nowTime() < User().userInfo.dtAdsRemove(); }

void AdsManager::Start() {
  Service().Initialize({AdSettings().adAppId, {AdSettings().adTestDeviceId}}, Guard([this](const std::string& consent) {
                         LogInfo("Ad consent: {0}", consent);
                         isInitializeCheck = true;
                       }));
}

void AdsManager::Update() {
  // Flag and action are both emptied before the reward runs, so a reward that asks for another ad
  // does not have its new action wiped.
  if (std::exchange(isRewardedAdEarned, false)) PayAdReward(std::exchange(actRewardEnd, {}));
  if (std::exchange(isInitializeCheck, false)) {
    LoadInterstitialAd();
    LoadRewardedAd();
  }
}

void AdsManager::OnDestroy() {
  BannerAdDestory();
  interstitialAd.reset();
  rewardedAd.reset();
}

void AdsManager::ShowRewardedAd(Action onReward, Action onFail) {
  actFail = std::move(onFail);
  if (IsAdsRemoved()) return PayAdReward(onReward);
  if (rewardedAd && rewardedAd->IsLoaded()) {
    actRewardEnd = std::move(onReward);
    rewardedAd->Show();
    return;
  }
  // With no ad ready the caller is told at once instead of waiting. The load that follows serves
  // the next attempt.
  FailRewardedAd();
  LoadRewardedAd();
}

// Makes a new ad for every load, whereas the interstitial is created once and loaded again. The
// three callbacks set here replace the logging ones.
void AdsManager::LoadRewardedAd() {
  AdRequest request = RequestFor(AdKind::Rewarded, AdSettings().rewardedAdUnitId, "RewardedAd");
  request.callbacks.onRewardEarned = [this] { isRewardedAdEarned = true; };
  request.callbacks.onClosed = [this] { LoadRewardedAd(); };
  request.callbacks.onFailedToShow = [this] { FailRewardedAd(); };
  rewardedAd = Service().CreateAd(std::move(request));
  rewardedAd->Load();
}

void AdsManager::FailRewardedAd() {
  // Taken out before the call, so it runs at most once. The popup appears even if the caller gave
  // no onFail.
  if (const Action fail = std::exchange(actFail, {})) fail();
  ShowFailRewardAdsPopup();
}

void AdsManager::ShowFailRewardAdsPopup() {
  const PopupBoxYesParam message{.Desc = Localize(Str::AdNotReady), .btYesName = Localize(Str::Ok)};
  ShowPopup(PopupBoxType::PopupBoxYes, OnLayer(PopupCanvasType::Popup_Top, message));
}

void AdsManager::ShowInterstitialAd() {
  if (IsAdsRemoved()) return;
  if (interstitialAd && interstitialAd->IsLoaded()) return interstitialAd->Show();
  // Nothing is shown this time; the ad is only fetched for a later call.
  LoadInterstitialAd();
}

void AdsManager::LoadInterstitialAd() {
  if (!interstitialAd) {
    AdRequest request = RequestFor(AdKind::Interstitial, AdSettings().interstitialAdUnitId, "InterstitialAd");
    request.callbacks.onClosed = [this] { LoadInterstitialAd(); };
    interstitialAd = Service().CreateAd(std::move(request));
  }
  interstitialAd->Load();
}

void AdsManager::ShowInterstitialAdGamePack() {
  // Calls one and two return here. The third sets the count back to 0 even if no ad is loaded, so
  // the next chance comes three calls later.
  if (++iGamePackInterstitialCount < kArcadeResultsPerInterstitial) return;
  iGamePackInterstitialCount = 0;
  ShowInterstitialAd();
}

void AdsManager::BannerAdLoad(bool isTop) {
  // The old banner goes before the check, so a player who has since gained an ad removal loses it
  // as well.
  BannerAdDestory();
  if (IsAdsRemoved()) return;
  AdRequest request = RequestFor(AdKind::Banner, AdSettings().bannerAdUnitId, "BannerAd");
  request.isTop = isTop;
  bannerAd = Service().CreateAd(std::move(request));
  bannerAd->Load();
}

}  // namespace zorvane
