/*
 * Presents a won prize, pays it out and closes once the prize has flown to its counter. OfferPrize
 * packs the payment as an action into the popup's parameter, and Start fills the view and aims
 * both particle effects. A press of the claim button, or an ad watched to its end, goes through
 * Pay, which sets isPaid, shows one effect and runs the action. The end of that effect refreshes
 * the counter and leads to Dismiss, so the popup closes itself only after an effect has been
 * shown.
 */
#include "sidegames/frame/reward_popup.h"

#include "engine/anim/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data_manager.h"
#include "foundation/reward_grants.h"
#include "foundation/sprite_manager.h"
#include "foundation/theme/theme.h"
#include "startup/ads_manager.h"
#include "startup/backend_manager.h"
#include "strings/common.h"
#include "strings/side_games.h"

namespace zorvane {
namespace {

constexpr int kMostParticles = 20;
constexpr float kSecondBurstAt = 0.1f;
constexpr float kCountUpSeconds = 0.65f;
constexpr double kLingerSeconds = 0.5;
// An ad that is closed early reports nothing, so the buttons come back by themselves.
constexpr double kAdLockSeconds = 3;

ui::View RewardPopupView(PopupBoxLuloShopReward& popup) {
  ui::View prize = ui::Stack(theme::Rays(900), ui::Icon({}, 400) | ui::Plays(theme::Pulse()) | FIELD(popup, imgReward),
                             theme::Sparkles({760, 460}), FlyingRewardView() | FIELD(popup, fx_Get),
                             FlyingRewardView() | FIELD(popup, fx_Get_Ads)) |
                   ui::Height(520);
  ui::View doubled =
      theme::Button(Str::SideGameDouble, ACTION(popup, OnClickAds),
                    {.color = theme::kPurple, .width = 620, .icon = theme::kAdIcon}) |
      ui::With(theme::Starburst("x2", theme::kRed, 150) | ui::Pin(ui::kTopRight, -20, 0) | ui::Plays(theme::Wiggle()));
  return theme::Sheet(
             {.title = Str::SideGamePrize, .ribbon = theme::kPink, .mascot = "Mascot/Lulo_Happy", .confetti = true},
             ui::Stack() | FIELD(popup, objTop), prize, theme::Heading("") | FIELD(popup, txRewardName),
             theme::Heading("", theme::kBigNumber) | FIELD(popup, txCount),
             theme::ButtonRow(theme::Button(Str::Claim, ACTION(popup, OnClickOk)), doubled) |
                 FIELD(popup, objButtons)) |
         ui::With(ToolStripView(popup.uILuloShopBottomItems) | ui::Anchor(ui::kBottom) | ui::Margin(290) |
                  FIELD(popup, objTools));
}

}  // namespace

// The pay action made here travels in the parameter, so what the popup later runs settles this
// very debt and does not create a second one.
PopupBoxLuloShopRewardParam OfferPrize(const Lulo_RewardData& prize) {
  const Action pay = RewardGrants::Instance().Pay({.rewards = {ToReward(prize)}});
  return OnLayer(PopupCanvasType::Popup_Top, PopupBoxLuloShopRewardParam{.rewardDataJson = prize, .pay = pay});
}

void PopupBoxLuloShopReward::Start() {
  const Sprite icon = ItemSprite(Prize().RewardType1, Prize().RewardType2);
  imgReward->SetSprite(icon);
  txCount->SetText(Format("x{0}", Prize().RewardValue));
  txRewardName->SetText(DataManager::Instance().GetItemName(Prize().RewardType1, Prize().RewardType2));

  const bool isTool = Prize().RewardType1 == EItemClass::FOItem;
  objTools->SetActive(isTool);
  objTop->SetActive(!isTool);
  // The counter must be in objTop before OnReflashTopBottomUI searches for it below. A tool is
  // counted in the strip at the bottom instead.
  if (!isTool) objTop->Add(CounterView(Prize().RewardType1, Prize().RewardType2));

  const Ref<Node> counter = OnReflashTopBottomUI();
  // Both effects are wired up because the player has yet to choose between them; Pay shows just
  // one.
  for (const Ref<ParticleEmitter>& effect : {fx_Get, fx_Get_Ads}) {
    effect->style.sprite = icon;
    effect->target = counter;
    effect->onFirstFinished.Subscribe(this, [this] { OnEffectFirstEnd(); });
    effect->onFinished.Subscribe(this, [this] { OnEffectEnd(); });
  }
  SetBurstCount(Prize().RewardValue);
}

Ref<Node> PopupBoxLuloShopReward::OnReflashTopBottomUI() {
  if (auto* counter = objTop->GetInChildren<UITopGroupGetReward>()) {
    counter->OnReflashCount();
    return counter->imgTopIcon->GetNode();
  }
  // A tool prize gets here, since Start adds no counter to objTop for it. The cell is matched by
  // RewardType2, and without a match the effects get a null target.
  for (const Ref<UILuloShopBottomItem>& cell : uILuloShopBottomItems) {
    if (cell->id != Prize().RewardType2) continue;
    cell->ShowCount(DataManager::GetItemCount(EItemClass::FOItem, cell->id));
    return cell->imgItemIcon->GetNode();
  }
  return nullptr;
}

// Splits each effect into two bursts and caps its particles at 20. A prize of 15 gives 8 and then
// 7 for the plain claim, and min(30, 20) = 20, so 10 and 10, for the doubled one. The odd particle
// goes into the first burst. Clamping before doubling keeps a huge count from overflowing and
// turns a negative one into 0.
void PopupBoxLuloShopReward::SetBurstCount(int iTotalCount) {
  const int single = std::clamp(iTotalCount, 0, kMostParticles);
  const int doubled = std::min(2 * single, kMostParticles);
  fx_Get->style.bursts = {{0, single - single / 2}, {kSecondBurstAt, single / 2}};
  fx_Get_Ads->style.bursts = {{0, doubled / 2}, {kSecondBurstAt, doubled / 2}};
}

void PopupBoxLuloShopReward::OnClickOk() {
  if (isReward || isPaid) return;
  Pay(*fx_Get);
  BackendManager::Instance().LogAnalyticsEvent(EAnalyticsLogEvent::lulo_exit_out);
}

void PopupBoxLuloShopReward::OnClickAds() {
  if (isReward || isPaid) return;
  // Holds both buttons while the ad is under way. Either the timer or the ad's own callback
  // releases them, and releasing twice does no harm.
  isReward = true;
  const auto unlock = [this] { isReward = false; };
  After(kAdLockSeconds, unlock);
  AdsManager::Instance().ShowRewardedAd(Guard([this] { OnAdWatched(); }), Guard(unlock));
}

void PopupBoxLuloShopReward::OnAdWatched() {
  // The lock can run out before the ad reports back, so the prize may already have been claimed by
  // then.
  if (isPaid) return;
  Pay(*fx_Get_Ads);
  // Pay has settled the prize once over; this grants the second helping that makes it double.
  RewardGrants::Instance().GrantSoon({.rewards = {ToReward(Prize())}});
  // Counts the label up from the single to the double prize. For 15, the halfway point shows 15 +
  // 7 = 22, as the cast drops the fraction, and t = 1 shows 30.
  StartRoutine(Tween(kCountUpSeconds, [this](float t) {
    txCount->SetText(Format("x{0}", Prize().RewardValue + static_cast<int>(Prize().RewardValue * t)));
  }));
  BackendManager::Instance().LogAnalyticsEvent(EAnalyticsLogEvent::lulo_exit_ad);
}

void PopupBoxLuloShopReward::Pay(ParticleEmitter& effect) {
  // Set before the effect and the payment start, so that a further press or a late ad report is
  // turned away.
  isPaid = true;
  objButtons->grey = true;
  effect.Show();
  if (param.pay) param.pay();
}

void PopupBoxLuloShopReward::OnEffectFirstEnd() {
  AudioManager::Instance().OnSFXGetSound(Prize().RewardType1, Prize().RewardType2);
}

void PopupBoxLuloShopReward::OnEffectEnd() {
  // Start showed the count before the payment, so it is read again now that the prize has landed.
  OnReflashTopBottomUI();
  After(kLingerSeconds, [this] { Dismiss(); });
}

void RegisterSideGameReward() {
  // The sample offer is built inside the lambda because OfferPrize makes a prize owed as soon as
  // it is called, which must not happen at registration.
  RegisterPopup<PopupBoxLuloShopReward>(PopupBoxType::PopupBoxLuloShopReward, RewardPopupView, [] {
    return OfferPrize({.RewardType1 = EItemClass::FOEnergy, .RewardType2 = -1, .RewardValue = 15});
  });
}

}  // namespace zorvane
