/*
 * Builds the widget trees of the two purchase confirmations and registers each with a sample
 * offer. Names, prices, pictures and goods are left blank and bound to the popups' members, which
 * their Start methods fill. In the general popup the buy button and the bought mark share one
 * place, and the popup swaps them when the buy is done.
 */
#include "foundation/json_manager.h"
#include "foundation/theme/theme.h"
#include "lobby/shop/buy_check.h"
#include "lobby/shop/shop_rules.h"
#include "strings/common.h"
#include "strings/shop.h"

namespace zorvane {
namespace {

constexpr int kColumns = 4;
constexpr int kSampleOffer = 1;
constexpr theme::ButtonStyle kBuyButton{.width = 660, .height = 200};

ui::View Showcase(ui::View picture) {
  return ui::Stack(theme::Rays(820), theme::Sparkles({760, 460}),
                   std::move(picture) | ui::Size(480) | ui::Plays(theme::Bob())) |
         ui::Size(900, 540);
}

// One for everything that can be bought or paid with. Those of the offer's goods are shown.
ui::View Counters(PopupBoxShopBuyCheck& popup) {
  using enum EItemClass;
  // FindCounter compares both values, so each pair has to match what the popup asks for. ShowPrice
  // looks up a currency with -1, and an FOItem is found by its own number, so goods of FOItem 3
  // use the seventh entry.
  constexpr std::pair<EItemClass, int> kCounted[] = {
      {GameCash, -1}, {MiniGameCoin, -1}, {MiniGameOpen, -1}, {FOEnergy, -1},      {FOItem, 1},
      {FOItem, 2},    {FOItem, 3},        {FOItem, 4},        {TimeResetItem, -1}, {GameCoupon, -1}};
  // The index also gives the counter its slot in uiTopGroupGetRewards, the list that FindCounter
  // searches.
  const auto counter = [&](int i) {
    return CounterView(kCounted[i].first, kCounted[i].second) | ui::Hidden | ITEM(popup, uiTopGroupGetRewards, i);
  };
  return ui::Grid(kColumns, ui::Repeat(std::size(kCounted), counter)) | ui::Gap(20, 8);
}

ui::View BuyCheckView(PopupBoxShopBuyCheck& popup) {
  // Icon and text are bound separately because a store offer hides the icon and shows only its
  // price text.
  ui::View price = ui::Row(ui::Icon({}, 116) | FIELD(popup, imgAsset),
                           ui::Label("", theme::kOutlined.Sized(88)) | FIELD(popup, txPrice)) |
                   ui::Gap(16);
  // The whole button is bound as objGroup, so hiding that node removes the price and the tap
  // target together.
  ui::View buy = theme::ButtonWith(std::move(price), ACTION(popup, OnClickBuy), kBuyButton) | FIELD(popup, objGroup);
  // Hidden until the buy is done.
  ui::View bought = ui::Stack(theme::StarBurstEffect(420), theme::CheckMark(180) | ui::Plays(theme::PopIn())) |
                    ui::Hidden | FIELD(popup, objBought);
  // The stack of button and bought mark is held at the button's height of 200, so the sheet keeps
  // its layout when one replaces the other. The refund note is bound because only store offers
  // show it.
  return theme::Sheet({.close = ACTION(popup, OnClickClose),
                       .ribbon = theme::kOrange,
                       .width = 1340,
                       .titleField = FIELD(popup, txName)},
                      Counters(popup), Showcase(ui::Picture({}) | FIELD(popup, imgOffer)),
                      ui::Grid(kColumns) | ui::Gap(20) | FIELD(popup, transRewardtGridGroup),
                      ui::Stack(buy, bought) | ui::Height(kBuyButton.height) | ui::Margin(0, 16),
                      theme::Note(Str::ShopRefundNote, theme::kSmall.Wrapped()) | FIELD(popup, objRefundRequest));
}

ui::View Benefit(ui::View words) {
  return ui::Row(theme::CheckMark(), words) | ui::Gap(28) | ui::Align(ui::kLeft) | ui::FillX;
}

ui::View NoAdsView(PopupBoxShopBuyCheckNoAds& popup) {
  // These are plain values rather than bound widgets. Start picks one of them by the offer's UID.
  popup.sptAds30 = "Shop/Offer_26";
  popup.sptAdsForever = "Shop/Offer_27";
  constexpr TextStyle kLine = theme::kLabel.Sized(62);
  // The count stays blank until Start finds the bonus among the offer's goods.
  ui::View bonus = ui::Row(theme::Note(Str::NoAdsBonus, kLine), ui::Icon("Item/Cash", 96),
                           ui::Label("", kLine) | FIELD(popup, txCount)) |
                   ui::Gap(16);
  // The button has no caption of its own: txPrice is bound to it, and Start writes the price
  // there.
  return theme::Sheet(
      {.close = ACTION(popup, OnClickClose),
       .ribbon = theme::kPurple,
       .width = 1340,
       .titleField = FIELD(popup, txTitle)},
      Showcase(ui::Picture({}) | FIELD(popup, imgAdsDeco)),
      theme::Card(Benefit(theme::Note(Str::NoAdsBreaks, kLine)), Benefit(theme::Note(Str::NoAdsRewards, kLine)),
                  Benefit(std::move(bonus))) |
          ui::Gap(28) | ui::Padding(60, 44, 40, 54) | ui::FillX,
      theme::Button("", ACTION(popup, OnClickBuy), kBuyButton) | FIELD(popup, txPrice) | ui::Margin(0, 16),
      theme::Note(Str::ShopRefundNote, theme::kSmall.Wrapped()));
}

ShopData SampleOffer(int uid) {
  const ShopData* offer = FindRow(&ShopData::UID, uid);
  // An unknown UID gives a default offer, so the samples have one to pass on even when the table
  // lacks the row.
  return offer ? *offer : ShopData();
}

}  // namespace

void RegisterBuyChecks() {
  // The sample is marked as available, since OnClickBuy would otherwise return at its first check.
  RegisterPopup<PopupBoxShopBuyCheck>(PopupBoxType::PopupBoxShopBuyCheck, BuyCheckView, [] {
    return PopupBoxShopBuyCheckParam{.shopDataJson = SampleOffer(kSampleOffer), .isBuyAvailability = true};
  });
  // This popup has no availability flag to set, as its OnClickBuy goes straight to the purchase.
  RegisterPopup<PopupBoxShopBuyCheckNoAds>(PopupBoxType::PopupBoxShopBuyCheckNoAds, NoAdsView, [] {
    return PopupBoxShopBuyCheckNoAdsParam{.shopDataJson = SampleOffer(kNoAdsForeverOffer)};
  });
}

}  // namespace zorvane
