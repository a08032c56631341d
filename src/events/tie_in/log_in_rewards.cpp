/*
 * Hands out the log-in rewards one card at a time, in order and at most one a day. Two values in
 * the user's record drive it all: the number of days taken and the time of the last claim. A
 * missed day costs nothing, because the count alone decides which card is next.
 */
#include "events/tie_in/log_in_rewards.h"

#include "foundation/json_manager.h"
#include "foundation/popup/params/dialog_params.h"
#include "foundation/popup/params/reward_params.h"
#include "foundation/sprite_manager.h"
#include "foundation/user_manager.h"
#include "foundation/widgets/rows.h"
#include "startup/ads_manager.h"
#include "strings/events.h"

namespace zorvane {
namespace {

constexpr int kAdFactor = 2;
constexpr int kTakenCardsInView = 2;

int DaysTaken() { return User().previewEvents.zimzamGameOpenEventDay; }

// Goes by calendar day, not by 24 hours: a claim at 23:50 blocks the next one only until midnight.
bool IsClaimedToday() {
  return User().nowTime() < User().previewEvents.dtzimzamGameOpenEventGetTime().Date().AddDays(1);
}

}  // namespace

// Also false once the last card is taken, as the table then has no row for the next day.
bool IsLogInRewardWaiting() { return !IsClaimedToday() && FindRow(&Event_ZimzamOpenReward::Day, DaysTaken() + 1); }

void EventZimzamRewardGroup::InitData(const Event_ZimzamOpenReward& row) {
  json = &row;
  txDay->SetText(Localize(Str::LoginDay, row.Day));
  imgReward->SetSprite(ItemSprite(row.RewardType1, row.RewardType2));
  txRewardCount->SetNumber(row.RewardValue);
  objDone->SetActive(row.Day <= DaysTaken());
  // With three days taken, card 4 is open, or locked if today's claim has been made. Cards from 5
  // on are locked either way.
  objLockGroup->SetActive(row.Day > DaysTaken() + (IsClaimedToday() ? 0 : 1));
}

// Shows the notice itself, so callers simply stop on false.
bool EventZimzamRewardGroup::CheckClaim() const {
  const int nextDay = DaysTaken() + 1;
  if (json->Day < nextDay) {
    ShowNotice(Localize(Str::LoginAlreadyClaimed, nextDay));
  } else if (json->Day > nextDay) {
    ShowNotice(Localize(Str::LoginClaimInOrder, nextDay));
  } else if (IsClaimedToday()) {
    ShowNotice(Localize(Str::LoginClaimedToday));
  } else {
    return true;
  }
  return false;
}

void EventZimzamRewardGroup::OnClickGet() {
  if (CheckClaim()) GetReward(false);
}

void EventZimzamRewardGroup::OnClickGetAds() {
  if (!CheckClaim()) return;
  // The card may have been taken while the ad was on its way.
  AdsManager::Instance().ShowRewardedAd(Guard([this] {
    if (CheckClaim()) GetReward(true);
  }));
}

void EventZimzamRewardGroup::GetReward(bool isAds) {
  PPreviewEvents& record = User().previewEvents;
  // Both values are written before InitData, which reads them to tick this card.
  ++record.zimzamGameOpenEventDay;
  record.dtzimzamGameOpenEventGetTime(User().nowTime());
  InitData(*json);
  ShowThenGrant(
      {.rewards = {ToReward(json->RewardType1, json->RewardType2, json->RewardValue * (isAds ? kAdFactor : 1))}});
}

void PopupBoxEventZimzamOpenReward::Start() {
  const auto& rows = Rows<Event_ZimzamOpenReward>();
  ReflashRows<EventZimzamRewardGroup>(*transContent, rows.size(), LogInCardView,
                                      [&](EventZimzamRewardGroup& card, int i) { card.InitData(rows[i]); });
  // Keeps the last two taken cards in view: with five taken it scrolls by three cards, and card 4
  // comes first.
  scrollCards->SetOffset((DaysTaken() - kTakenCardsInView) * kLogInCardPitch);
}

void PopupBoxEventZimzamOpenReward::OnClickMoveGamePack() {
  User().OnGamePackMove.Fire();
  if (param.objZimzamPopup) ClosePopup(param.objZimzamPopup);
  Dismiss();
}

}  // namespace zorvane
