#include "platform/services/online_services.h"
#include "engine/core/time.h"
#include "foundation/popup/dialogs.h"
#include "foundation/state_fixture.h"
#include "startup/ads_manager.h"
#include "startup/backend_manager.h"
#include "startup/banner_ads_area.h"
#include "startup/purchase_manager.h"
#include "startup/settings/account_popups.h"
#include "startup/settings/popup_box_setting.h"
#include "startup/shop_ledger.h"
#include "startup/stand_ins/house_ad_panel.h"
#include "startup/stand_ins/house_store.h"
#include "startup/stand_ins/stand_in_faults.h"

namespace zorvane {
namespace {

class OnlineTest : public StateTest {
 protected:
  template <class T>
  T* Shown() {
    // Gives null when nothing of that type is in the scene, so run frames after opening a popup
    // before using the result.
    return world->Root().GetInChildren<T>();
  }

  Backend& backend = device.Services().GetBackend();
};

TEST_F(OnlineTest, EveryThirdArcadeResultShowsAnInterstitialWhichStopsTheGame) {
  AdsManager& ads = AdsManager::Instance();
  RunFrames(4 * 60);  // the service takes a moment to start
  for (int result = 1; result <= 6; ++result) {
    ads.ShowInterstitialAdGamePack();
    ChangeScene();
    RunFrames(2);
    HouseAdPanel* panel = Shown<HouseAdPanel>();
    // Results 3 and 6 show the panel, the other four do not.
    ASSERT_EQ(panel != nullptr, result % 3 == 0) << result;
    if (!panel) continue;
    EXPECT_EQ(Time::Scale(), 0);
    // The panel holds the time scale at 0, so it must be closed before the next round.
    panel->OnClickClose();
    RunFrames(2);
    EXPECT_EQ(Time::Scale(), 1);
  }
}

TEST_F(OnlineTest, WithoutConsentARewardedAdFails) {
  StandInFaults::Instance().active = {StandInFault::AdConsent};
  AdsManager& ads = AdsManager::Instance();
  RunFrames(5);
  int failures = 0;
  // The failure has to be reported during the call itself, as no frame runs before the count is
  // checked.
  ads.ShowRewardedAd([] { FAIL(); }, [&] { ++failures; });
  EXPECT_EQ(failures, 1);
}

TEST_F(OnlineTest, AnAdRemovalTakesTheBannerAwayAndPaysAtOnce) {
  AdsManager& ads = AdsManager::Instance();
  ads.BannerAdLoad(false);
  RunFrames(3);
  ASSERT_TRUE(world->Root().Find("HouseBanner"));

  // The removal lasts until tomorrow. A rewarded ad then pays within the call, without a panel,
  // and still counts as one watched.
  User().userInfo.dtAdsRemove(User().nowTime().AddDays(1));
  ads.BannerAdLoad(false);
  RunFrames(3);
  EXPECT_FALSE(world->Root().Find("HouseBanner"));
  bool isPaid = false;
  ads.ShowRewardedAd([&] { isPaid = true; });
  EXPECT_TRUE(isPaid);
  EXPECT_EQ(User().GetCollectionValue({ECollectionType::AdsWatch}), 1);
}

TEST(BannerSpace, HasExtraRoomOnlyWithoutASystemBar) {
  const ScreenArea screen{0, 0, 1080, 2400};
  EXPECT_FLOAT_EQ(BannerAdsArea::BannerSpace(screen, screen, 420), 223.25);
  EXPECT_FLOAT_EQ(BannerAdsArea::BannerSpace(screen, {0, 80, 1080, 2320}, 420), 173.25);
}

// Three purchases at 10 each give 30, and the collection value of 36 is a hundredth of 3 × 1200.
// The daily count goes 1, 2 and back to 1 after the clock has moved twelve hours into the next
// day.
TEST_F(OnlineTest, APurchaseIsGrantedOnceAndCountedByTheDay) {
  JsonManager::Instance().SetJson<ShopData>(
      {{.UID = 5, .CostType = ECostType::Purchase, .Cost_KR = 1200, .ProductID = "cash"}});
  JsonManager::Instance().SetJson<ShopGoodsData>({{.UID = 5, .RewardType1 = EItemClass::GameCash, .RewardValue = 10}});
  PurchaseManager& purchases = PurchaseManager::Instance();
  purchases.InitializePurchasing();
  RunFrames(2);
  EXPECT_EQ(purchases.GetLocalizedPrice("other"), "");

  // Asks twice before paying once, as a double tap would. The second request must neither grant
  // again nor log a failure.
  const auto buy = [&] {
    purchases.Purchase("cash");
    purchases.Purchase("cash");
    RunFrames(2);
    HouseStore::Instance().OnClickPay();
    return BuysToday(5);
  };
  EXPECT_EQ(buy(), 1);
  EXPECT_EQ(buy(), 2);
  device.AdvanceClock(12 * 3600);
  EXPECT_EQ(buy(), 1);
  EXPECT_EQ(User().userInfo.diaCount, 30);
  EXPECT_DOUBLE_EQ(User().GetCollectionValue({ECollectionType::Purchase}), 36);
  EXPECT_EQ(CountLog("구매 실패"), 0);
}

TEST(AccountInUse, IsKnownByItsCodeOrItsWords) {
  EXPECT_TRUE(BackendManager::IsCredentialAlreadyInUse({ServiceErrorCode::EmailAlreadyInUse}));
  // The words are found whatever their case, but "already" alone is not enough, as the last line
  // shows.
  EXPECT_TRUE(BackendManager::IsCredentialAlreadyInUse({.message = "ALREADY Associated with another user"}));
  EXPECT_FALSE(BackendManager::IsCredentialAlreadyInUse({.message = "The credential is in use"}));
  EXPECT_FALSE(BackendManager::IsCredentialAlreadyInUse({.message = "Already too late"}));
}

TEST_F(OnlineTest, WithdrawalWipesTheDeviceOnlyOnceTheAccountIsGone) {
  RegisterDialogs();
  RegisterSettingsPopups();
  LoadSaves();
  User().userInfo.diaCount = 9;
  User().isPush = true;
  ShowPopup(PopupBoxType::PopupBoxSetting);
  RunFrames(3);
  // Goes through the whole dialogue: the settings button, the confirmation, then the closing
  // notice. The frames in between let each popup appear before it is used.
  const auto withdraw = [&] {
    Shown<PopupBoxSetting>()->OnClickWithdraw();
    RunFrames(3);
    Shown<PopupBoxYesNo>()->OnClickYes();
    RunFrames(5);
    Shown<PopupBoxYes>()->OnClickClose();
  };

  // Without an account there is nothing to delete, so the local data stays and the app does not
  // quit.
  withdraw();  // nobody is signed in
  EXPECT_EQ(User().userInfo.diaCount, 9);
  EXPECT_FALSE(world->IsQuitRequested());

  ASSERT_TRUE(backend.SignInAnonymously().Ok());
  withdraw();
  EXPECT_FALSE(backend.CurrentUser());
  EXPECT_EQ(User().userInfo.diaCount, 0);
  EXPECT_FALSE(User().isPush);
  EXPECT_TRUE(world->IsQuitRequested());
}

TEST_F(OnlineTest, EventsAreSentOnceTheBackendIsUp) {
  BackendManager::Instance().Init();
  // The event is queued at once, before the backend is ready, and has to leave on its own within
  // the six seconds that follow.
  BackendManager::Instance().LogAnalyticsEvent(EAnalyticsLogEvent::app_open);
  ASSERT_TRUE(backend.HasUnsentEvents());
  RunFrames(6 * 60);
  EXPECT_FALSE(backend.HasUnsentEvents());
  EXPECT_EQ(CountLog("Subscribed to topic_en"), 1);
}

}  // namespace
}  // namespace zorvane
