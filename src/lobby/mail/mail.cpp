/*
 * Lists the letters that can still be claimed and pays their gifts, singly or all at once. A claim
 * first marks the letter as taken in the user info; Deliver then pays, shows and saves, and calls
 * the refresher that rebuilds the list from the mail table. The ad's letter is not rebuilt: it
 * stays in the list and is only shown or hidden.
 */
#include "lobby/mail/mail.h"

#include "foundation/countdown.h"
#include "foundation/data_manager.h"
#include "foundation/json_manager.h"
#include "foundation/popup/params/reward_params.h"
#include "foundation/save/save_manager.h"
#include "foundation/sprite_manager.h"
#include "foundation/user_manager.h"
#include "foundation/widgets/rows.h"
#include "lobby/badges/badge_rules.h"
#include "lobby/badges/notify_manager.h"
#include "platform/log.h"
#include "startup/ads_manager.h"
#include "strings/lobby.h"

namespace zorvane {
namespace {

constexpr int kAdMailEnergy = 30;

FO_RewardData AdMailGift() { return ToReward(EItemClass::FOEnergy, -1, kAdMailEnergy); }
// The time of the last claim is stored instead of a flag, so the gift returns with the new day
// without a reset.
bool IsAdMailTaken() { return User().IsToday(User().userInfo.dtRewardMailEnergy()); }

// Uses the largest unit of which at least one is left: 25 hours read as days, 23 hours as hours,
// and anything under an hour as minutes.
std::string TimeLeftText(DateTime end) {
  const TimeSpan left = TimeLeft(end);
  if (left.TotalDays() >= 1) return Localize(Str::MailDaysLeft, left.TotalDays());
  if (left.TotalHours() >= 1) return Localize(Str::MailHoursLeft, left.TotalHours());
  return Localize(Str::MailMinutesLeft, left.TotalMinutes());
}

// Pays and shows gifts whose letters have just been marked as taken.
void Deliver(const std::vector<FO_RewardData>& gifts, Action reflash) {
  for (const FO_RewardData& gift : gifts) DataManager::Instance().SaveRewardItem(gift);
  ShowPopup(PopupBoxType::PopupBoxGetReward,
            OnLayer(PopupCanvasType::Popup_Middle, PopupBoxGetRewardParam{.rewardDatas = gifts}));
  Save(ESaveData::UserInfo);
  Save(ESaveData::FindObjectInfo);
  // This may destroy the letter that was clicked, which is why Deliver takes its own copy of the
  // action.
  reflash();
  NotifyManager::Instance().ReflashData(ENotifyType::Mail);
}

}  // namespace

void UIMailContent::InitData(const MailData& mail, Action reflash) {
  mailDataJson = &mail;
  actReflash = std::move(reflash);
  Present(StringId{mail.Title}, mail.dtEndDate(), ToReward(mail));
}

void UIMailContent::InitAdsData(Action reflash) {
  actReflash = std::move(reflash);
  // The ad's letter ends at the next midnight, so at 21:00 it has three hours left. It has no
  // table row, so OnClickGet must not be bound to it.
  Present(Str::AdMailTitle, User().nowTime().Date().AddDays(1), AdMailGift());
}

void UIMailContent::Present(StringId title, DateTime end, const FO_RewardData& gift) {
  txTitle->SetText(Localize(title));
  txDateTime->SetText(TimeLeftText(end));
  txDateTime->GetNode().Parent()->SetActive(IsEndInSight(end));
  imgItem->SetSprite(ItemSprite(gift.RewardType1, gift.RewardType2));
  txItemCount->SetNumber(gift.RewardValue);
}

void UIMailContent::OnClickGet() {
  // AddUnique tests and marks in one step, so a second click on the same letter pays nothing.
  if (!AddUnique(User().userInfo.getMailCount, mailDataJson->MailUID)) {
    LogWarning("이미 받은 적 있음");
    return;
  }
  Deliver({ToReward(*mailDataJson)}, actReflash);
}

void UIMailContent::OnClickGetAds() {
  if (IsAdMailTaken()) return;
  // The gift does not depend on the mailbox still being open when the ad ends.
  AdsManager::Instance().ShowRewardedAd([reflash = actReflash] {
    // The day is checked again because two clicks can start two ads before either is paid. The
    // first to end stores the time, and the second stops here.
    if (IsAdMailTaken()) return;
    User().userInfo.dtRewardMailEnergy(User().nowTime());
    Deliver({AdMailGift()}, reflash);
  });
}

void PopupBoxMail::Start() {
  uIMailContentAds->InitAdsData(Refresher());
  OnReflashMail();
}

Action PopupBoxMail::Refresher() {
  return Guard([this] { OnReflashMail(); });
}

void PopupBoxMail::OnReflashMail() {
  mailJsons.clear();
  for (Node* letter : transContent->Children()) {
    // The ad's letter belongs to the popup's view and is not made again below, so it has to be
    // spared.
    if (letter != &uIMailContentAds->GetNode()) letter->Destroy();
  }
  for (const MailData& mail : Rows<MailData>()) {
    if (!IsMailWaiting(mail)) continue;
    mailJsons.push_back(&mail);
    AddRow<UIMailContent>(*transContent, LetterView()).InitData(mail, Refresher());
  }
  uIMailContentAds->SetActive(!IsAdMailTaken());
  // The notice needs both kinds of letter to be gone. With only the ad's letter left, neither the
  // notice nor the button for claiming all is shown.
  objNoMail->SetActive(mailJsons.empty() && IsAdMailTaken());
  btAllGet->SetActive(!mailJsons.empty());
}

void PopupBoxMail::OnClickAllGet() {
  std::vector<FO_RewardData> gifts;
  for (const MailData* mail : mailJsons) {
    if (AddUnique(User().userInfo.getMailCount, mail->MailUID)) gifts.push_back(ToReward(*mail));
  }
  // The refresher clears mailJsons, so it must not run before the loop above has ended.
  if (!gifts.empty()) Deliver(gifts, Refresher());
}

}  // namespace zorvane
