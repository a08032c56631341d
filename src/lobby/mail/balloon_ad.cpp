/*
 * Offers a balloon with a random gift when the lobby starts, and pays the gift when the rewarded
 * ad calls back. The check stores the chosen table row and the click reads it, so a click without
 * a row does nothing. The user info keeps the time of the last showing and the number of gifts
 * taken, which together decide whether a balloon is due.
 */
#include "lobby/mail/balloon_ad.h"

#include "engine/core/random.h"
#include "foundation/json_manager.h"
#include "foundation/popup/params/reward_params.h"
#include "foundation/save/save_manager.h"
#include "foundation/sprite_manager.h"
#include "foundation/tables/lobby_tables.h"
#include "foundation/theme/theme.h"
#include "foundation/user_manager.h"
#include "startup/ads_manager.h"

namespace zorvane {
namespace {

constexpr int kMinutesBetweenBalloons = 20;
constexpr int kGiftsPerDay = 5;
constexpr int kGiftsPerDayWithoutAds = 2;

// Both conditions must hold. After a showing at 10:00 the next balloon is due from 10:20 on,
// provided that fewer than 5 gifts were taken, or fewer than 2 if ads are removed.
bool IsBalloonDue() {
  const PUserInfo& info = User().userInfo;
  const int limit = AdsManager::IsAdsRemoved() ? kGiftsPerDayWithoutAds : kGiftsPerDay;
  return User().nowTime() >= info.dtRewardBallonAds().AddMinutes(kMinutesBetweenBalloons) &&
         info.iRewardBallonAdsCount < limit;
}

ui::View Balloon(BalloonAd& ad) {
  ui::View gift = ui::Stack(ui::Icon({}, 112) | ui::At(0, 14) | FIELD(ad, imgBallonAdsReward),
                            ui::Label("", theme::kOutlined.Sized(52)) | ui::At(0, -46) | FIELD(ad, txBallonAdsCount));
  ui::View balloon = ui::Stack(ui::Picture("Mail/Balloon", 240, 400), std::move(gift) | ui::At(0, -112),
                               ui::Icon(theme::kAdIcon, 84) | ui::At(92, -60)) |
                     ui::Pivot({0.5f, 0.7f}) | ui::Plays(theme::Sway(4, 3.4f));
  // Swaying and bobbing are played on nested nodes, so each animation moves a node of its own.
  return ui::Stack(ui::Stack(balloon) | ui::Plays(theme::Bob(22, 2.8f)) |
                   theme::Clickable(ACTION(ad, OnClickBallonAds)) | ui::Hidden | FIELD(ad, objBallonAdsGroup));
}

}  // namespace

void BalloonAd::OnBallonAdsCheck() {
  const std::vector<BallonAdsReward>& gifts = Rows<BallonAdsReward>();
  // An empty table counts as not due, since there would be no row to pick from.
  const bool isDue = IsBalloonDue() && !gifts.empty();
  objBallonAdsGroup->SetActive(isDue);
  if (!isDue) return;

  // The wait counts from the showing, so a balloon that is ignored does not come straight back.
  User().userInfo.dtRewardBallonAds(User().nowTime());
  Save(ESaveData::UserInfo);
  // This points into the table itself, so the rows must stay in place while the balloon can be
  // clicked.
  ballonAdsRewardJson = &gifts[Random::Range(0, static_cast<int>(gifts.size()))];
  imgBallonAdsReward->SetSprite(ItemSprite(ballonAdsRewardJson->RewardType1, ballonAdsRewardJson->RewardType2));
  txBallonAdsCount->SetNumber(ballonAdsRewardJson->RewardValue);
}

void BalloonAd::OnClickBallonAds() {
  if (!ballonAdsRewardJson) return;
  objBallonAdsGroup->Hide();
  // The callback holds a copy of the gift and needs nothing from the balloon. The count rises only
  // here, so a balloon that is merely shown uses up none of the day's gifts.
  AdsManager::Instance().ShowRewardedAd([gift = ToReward(*ballonAdsRewardJson)] {
    ++User().userInfo.iRewardBallonAdsCount;
    ShowThenGrant({.rewards = {gift}});
  });
}

ui::View BalloonAdView() { return ui::Make<BalloonAd>(Balloon); }

}  // namespace zorvane
