/*
 * Drives the popups of both passes. PassPopup shows the levels, the progress and the offer from
 * its Pass, and draws them anew when its goods are bought; each row claims through the Pass it was
 * given. The season popup adds the season's banner, the time left and a question before a late
 * purchase.
 */
#include "events/passes/pass_popup.h"

#include <algorithm>

#include "foundation/countdown.h"
#include "foundation/json_manager.h"
#include "foundation/popup/params/dialog_params.h"
#include "foundation/tables/event_tables.h"
#include "foundation/tables/shop_tables.h"
#include "foundation/theme/ornaments.h"
#include "foundation/user_manager.h"
#include "lobby/badges/notify_manager.h"
#include "platform/log.h"
#include "startup/purchase_manager.h"
#include "strings/common.h"
#include "strings/events.h"

namespace zorvane {
namespace {

constexpr double kWarningDays = 3;
constexpr float kWarningShade = 0.3f;

// What the top level asks for; 0 without levels.
int TopEnergy(const std::vector<PassLevel>& levels) {
  // Searched from the end, so the levels must be in rising order; entries with a level of 0 or
  // less are passed over.
  const auto top = std::find_if(levels.rbegin(), levels.rend(), [](const PassLevel& level) { return level.Level > 0; });
  return top == levels.rend() ? 0 : top->UseEnergy;
}

}  // namespace

void UIEventPassContent::InitData(Pass shownPass, const PassLevel& shownLevel) {
  pass = shownPass;
  level = shownLevel;
  txEnergyCount->SetText(Localize(Str::PassStepCount, level.UseEnergy));
  Reflash();
}

void UIEventPassContent::Reflash() {
  const bool isComplete = pass.IsReached(level);
  objReached->SetActive(isComplete);
  btGetFree->SetActive(isComplete && !pass.IsClaimed(level, PassTrack::Free));
  imgGetCheckFree->SetActive(isComplete && pass.IsClaimed(level, PassTrack::Free));
  // Shown without the paid pass too; the lock plate then covers it.
  btGetPaid->SetActive(isComplete && !pass.IsClaimed(level, PassTrack::Paid));
  imgGetCheckPaid->SetActive(isComplete && pass.IsClaimed(level, PassTrack::Paid));
  imgLockPaid->SetActive(!pass.IsPaid());
}

void UIEventPassContent::Claim(PassTrack track) {
  if (!pass.Claim(level, track)) return;
  Reflash();
  (track == PassTrack::Free ? imgGetCheckFree : imgGetCheckPaid)->Add(theme::StarBurstEffect());
}

void PassPopup::Start() {
  PurchaseManager& store = PurchaseManager::Instance();
  store.OnShopBuyDone.Subscribe(this, [this](int uid) {
    // A purchase of other goods leaves the popup as it is.
    if (shopDataPass && uid == shopDataPass->UID) _OnReflash();
  });
  // Two steps lead from the pass to its shop row. If either finds nothing, shopDataPass stays
  // null, the button keeps the label it was built with and a tap on it just logs an error.
  if (const ShopGoodsData* goods = FindRow(&ShopGoodsData::RewardType1, pass.Goods())) {
    shopDataPass = FindRow(&ShopData::UID, goods->UID);
  }
  const std::string price = shopDataPass ? store.GetLocalizedPrice(shopDataPass->ProductID) : "";
  if (!price.empty()) txPrice->SetText(price);
  _OnReflash();
  ScrollToNextReward();
}

void PassPopup::_OnReflash() {
  objBuy->SetActive(!pass.IsPaid());
  const std::vector<PassLevel> levels = pass.Levels();
  // The rows are built again in the order of the levels; ScrollToNextReward needs that order, as
  // it takes a level's index for the child's.
  transContent->DestroyChildren();
  for (const PassLevel& level : levels) {
    transContent->Add(PassLevelView(pass.Kind(), level)).Get<UIEventPassContent>()->InitData(pass, level);
  }
  const double top = TopEnergy(levels);
  // Progress past the top level is cut: 3400 of 3000 reads 3,000 / 3,000.
  const double progress = std::clamp(pass.Progress(), 0.0, top);
  imgGauge->SetProgress(progress, top);
  txProgress->SetText(Format("{0:#,##0} / {1:#,##0}", progress, top));
}

void PassPopup::ScrollToNextReward() {
  const std::vector<PassLevel> levels = pass.Levels();
  // The first level with something left: a free reward not yet claimed, reached or not, or a paid
  // one that can be claimed now. If there is none, the list is not scrolled.
  const auto next = std::find_if(levels.begin(), levels.end(), [&](const PassLevel& level) {
    return !pass.IsClaimed(level, PassTrack::Free) || pass.CanClaim(level, PassTrack::Paid);
  });
  if (next != levels.end()) scroll->ScrollTo(transContent->Child(next - levels.begin()));
}

void PassPopup::OnClickBuyPass() {
  if (!shopDataPass) return LogError("The shop does not sell the goods {0}", pass.Goods());
  Buy();
}

void PassPopup::Buy() { PurchaseManager::Instance().Purchase(shopDataPass->ProductID); }

void PopupBoxEventPass::Start() {
  // Checks the pass data before the levels are drawn and iFOPassID is read.
  User().passData.CheckPassAndReflash();
  PassPopup::Start();
  passInfoJson = FindRow(&Event_FOPassInfo::FOPassID, User().passData.iFOPassID);
  // Without a calendar row the banner falls back on the present month.
  objSeason->Add(SeasonBannerView((passInfoJson ? passInfoJson->dtStartDate() : User().nowTime()).Month()));
  if (!passInfoJson) return txRemainTime->SetText("???");
  const TimeSpan left = TimeLeft(passInfoJson->dtEndDate());
  txRemainTime->SetText(Localize(Str::PassTimeLeft, left.Days(), left.Hours(), left.Minutes()));
}

void PopupBoxEventPass::Close() { NotifyManager::Instance().ReflashData(ENotifyType::Event_SeasonPass); }

void PopupBoxEventCatchThePass::Close() { NotifyManager::Instance().ReflashData(ENotifyType::Event_VoltPass); }

void PopupBoxEventPass::Buy() {
  if (!passInfoJson) return LogError("Season {0} of the pass is not in the calendar", User().passData.iFOPassID);
  // TotalDays counts fractions: with 3 days and 1 hour left the purchase starts at once, with
  // exactly 3 days or less the player is asked first.
  if (TimeLeft(passInfoJson->dtEndDate()).TotalDays() > kWarningDays) return PassPopup::Buy();

  PopupBoxYesNoParam warning{
      .Desc = Localize(Str::PassEndsSoonQuestion), .btYesName = Localize(Str::Buy), .btNoName = Localize(Str::Cancel)};
  warning.NoTouchAlpha = kWarningShade;
  warning.subjectYes.Subscribe(this, [this](int) { PassPopup::Buy(); });
  ShowPopup(PopupBoxType::PopupBoxYesNo, OnLayer(PopupCanvasType::Popup_Middle, warning));
}

}  // namespace zorvane
