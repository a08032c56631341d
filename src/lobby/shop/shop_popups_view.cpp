// Which offers stand where. The ids are those of content/tables/shop/ShopData.csv.
#include "foundation/sprite_manager.h"
#include "lobby/badges/notify_object.h"
#include "lobby/shop/buy_check.h"
#include "lobby/shop/shop_popups.h"
#include "lobby/shop/shop_rules.h"
#include "strings/common.h"
#include "strings/shop.h"

namespace zorvane {
namespace {

using Offers = std::vector<int>;

// Each list fills one grid of the main shop. The cash, energy, coin, volt, tool and clock lists
// also fill the grid of a small shop, so a change to one of them shows on both screens.
const Offers kCashOffers = {10, 11, 12, 13, 14, 15};
const Offers kEnergyOffers = {20, 21, 22};
const Offers kCoinOffers = {23, 24, 25};
const Offers kVoltOffers = {28, 29, 30};
const Offers kToolOffers = {40, 41, 42, 43};
const Offers kClockOffers = {50, 51, 52};
const Offers kCouponOffers = {80, 81, 82, 83, 84, 85};
// These ids span kFirstProfileOffer to kLastProfileOffer in shop_rules.h. ReportBuy skips the
// profile event for an id outside that range, so the two have to change together.
const Offers kProfileOffers = {93, 94, 95, 96, 97, 98};
constexpr int kStarterBundle = 1;
constexpr int kThanksBundle = 2;
constexpr int kArcadeBundle = 3;
constexpr int kTroveBundle = 4;
constexpr int kNoAdsMonthOffer = 26;
constexpr int kToolboxBundle = 44;
constexpr int kTimeBundle = 53;

constexpr int kToolCount = 4;
constexpr float kCounterWidth = 305;

// Puts the cell on the list that OnDataSet walks; a cell that is not listed gets no data from the
// screen. The component is fetched before the view is moved into the result.
ui::View Listed(IShopPopup& shop, ui::View cell) {
  shop.uIShopContents.push_back(cell->Get<UIShopContent>());
  return std::move(cell) | ui::Name("uIShopContents");
}

ui::View Bundle(IShopPopup& shop, int uid, Color color, theme::Caption sticker = {}) {
  return Listed(shop, OfferBundleView(uid, color, sticker));
}

// Three or six offers stand in rows of three, and four offers in one row of four. The lambda holds
// the offers by reference and GoodsPage passes a temporary list, so the lambda must not be kept
// beyond this call.
ui::View Tiles(IShopPopup& shop, const Offers& offers) {
  const int columns = offers.size() % 3 == 0 ? 3 : 4;
  return ui::Grid(columns, ui::Repeat(offers.size(), [&](int i) { return Listed(shop, OfferTileView(offers[i])); })) |
         ui::Gap(24) | ui::FillX;
}

// A listed counter is redrawn by ReflashCounters and, in the main shop, shown or hidden with the
// page. The itemID tells apart items of one class, as with the tools, and stays -1 elsewhere.
ui::View Counter(IShopPopup& shop, EItemClass itemClass, int itemID = -1, float width = kCounterWidth) {
  ui::View counter = LiveCounterView(itemClass, itemID, {}, width);
  shop.uITopGroupGetRewards.push_back(counter->Get<UITopGroupGetReward>());
  return std::move(counter) | ui::Name("uITopGroupGetRewards");
}

// --- The main shop ---

ui::View Shelf(Sprite icon, theme::Caption name, ui::View tiles, ui::View note = {}) {
  // The rule grows into the space between the heading and the note, which pushes the note to the
  // far end of the row. Shelves without a countdown leave the note empty.
  ui::View rule = ui::Plate({theme::kWell, kRound}) | ui::Height(8) | ui::Grow;
  return ui::Column(ui::Row(ui::Icon(icon, 84), theme::Heading(name, theme::kHeading.Sized(62)), rule, note) |
                        ui::Gap(20) | ui::FillX,
                    tiles) |
         ui::Gap(16) | ui::FillX;
}

// The text starts empty because PopupBoxShop::Start writes the time left until midnight into it.
ui::View ResetTag() { return theme::Tag("", theme::kInk, "Item/Clock"); }

// C++ does not fix the order in which function arguments are evaluated, so the cells may enter
// uIShopContents in another order than they have on the page. Nothing should depend on that order.
// The reset tags are told apart by an index instead: 0 here and 1 on the Goods page.
ui::View PackPage(PopupBoxShop& shop) {
  return ui::Column(
      Shelf("Item/Chest", Str::ShopDailyBundles, Bundle(shop, kStarterBundle, theme::kPurple, Str::ShopStickerHot),
            ResetTag() | ITEM(shop, txRemainReflash, 0)),
      Bundle(shop, kThanksBundle, theme::kPink, Str::New), Bundle(shop, kNoAdsForeverOffer, theme::kBlue),
      Bundle(shop, kNoAdsMonthOffer, theme::kTeal), Bundle(shop, kArcadeBundle, theme::kOrange),
      Bundle(shop, kTroveBundle, theme::kPink, Str::ShopStickerBest));
}

// The free gifts are the same three ad offers that lead the small energy, coin and volt shops.
// Cells answer to the id of a bought offer, so a buy in one place also updates a live cell for it
// in another.
ui::View GoodsPage(PopupBoxShop& shop) {
  return ui::Column(
      Shelf("Icon/wrapped-gift", Str::ShopFreeGifts, Tiles(shop, {kEnergyAdOffer, kCoinAdOffer, kVoltAdOffer}),
            ResetTag() | ITEM(shop, txRemainReflash, 1)),
      Shelf("Item/Energy", Str::ItemEnergy, Tiles(shop, kEnergyOffers)),
      Shelf("Item/Tool4", Str::ShopTools, Tiles(shop, kToolOffers)),
      Shelf("Item/Coin", Str::ItemCoin, Tiles(shop, kCoinOffers)),
      Shelf("Item/Volt", Str::ItemVolt, Tiles(shop, kVoltOffers)),
      Shelf("Item/Clock", Str::ItemClock, Tiles(shop, kClockOffers)),
      Shelf("Item/Cash", Str::ItemCash, Tiles(shop, kCashOffers)));
}

// The reset tag has a field of its own here, which Start sets apart from the list that serves the
// other two pages.
ui::View CouponPage(PopupBoxShop& shop) {
  return ui::Column(Shelf("Item/Coupon", Str::ShopCouponGifts, Tiles(shop, kCouponOffers),
                          ResetTag() | FIELD(shop, txRemainReflashCoupon)),
                    Shelf("Icon/framed-picture", Str::ShopProfiles, Tiles(shop, kProfileOffers)));
}

ui::View ShopView(PopupBoxShop& shop) {
  std::vector<theme::TabBar::Tab> tabs;
  // The pages lie on top of one another and each fills the stack, so just one may be active;
  // OnClickTabButton sees to that.
  ui::View pages = ui::Stack() | ui::Grow;
  // Adds to tabs and to uiPopupShopTabs in the same call, so one index means the same page in
  // both. OnClickTabButton needs this, as it passes its own index to the tab bar.
  const auto addTab = [&](EShopTab tab, StringId name, ui::View column) {
    tabs.push_back({name, ACTION(shop, OnClickTabButton, tab)});
    Node& page =
        pages->Add(ui::Scroll(std::move(column) | ui::Gap(theme::kGap) | ui::Padding(0, 20) | ui::Align(ui::kTop)) |
                   ui::Fill | ui::Plays(theme::FadeIn()) | ui::Name("objScrollView"));
    shop.uiPopupShopTabs.push_back({tab, page});
  };
  addTab(EShopTab::Pack, Str::ShopTabPack, PackPage(shop));
  addTab(EShopTab::Goods, Str::ShopTabGoods, GoodsPage(shop));
  addTab(EShopTab::Coupon, Str::ShopTabCoupon, CouponPage(shop));

  // FIELD sets shop.tabBar, which the next lines read, so the bar has to be built before the names
  // and the dot are added.
  ui::View tabBar = theme::Tabs(tabs) | FIELD(shop, tabBar);
  for (const Ref<Node>& tab : shop.tabBar->tabs) tab->AddName("btTab");
  for (const Ref<Node>& look : shop.tabBar->raised) look->AddName("btOn");
  // Index 1 is the Goods tab, from the second addTab call, where the free ad offers stand. If the
  // tabs change places, this index must follow.
  shop.tabBar->tabs[1]->Add(NotifyDot(ENotifyType::Shop, theme::Badge("!", theme::kAlert, 64)) |
                            ui::Pin(ui::kTopRight, -36, -14));

  using enum EItemClass;
  // Pack and Goods each show four of these five. At widths of 340, 270, 305 and 305 with three
  // gaps of 14 they need 1262 of the sheet's width of 1480.
  ui::View counters = ui::Row(Counter(shop, FOEnergy, -1, 340), Counter(shop, MiniGameCoin, -1, 270),
                              Counter(shop, MiniGameOpen), Counter(shop, GameCash), Counter(shop, GameCoupon)) |
                      ui::Gap(14);
  return theme::Sheet({.title = Str::LulosShop,
                       .close = ACTION(shop, OnClickClose),
                       .ribbon = theme::kPurple,
                       .mascot = "Mascot/Lulo",
                       .width = 1480,
                       .height = 2220},
                      std::move(tabBar) | ui::Margin(0, 0, 0, -16), pages,
                      std::move(counters) | ui::Margin(0, -12, 0, -12));
}

// --- The small shops ---

ui::View Amount(SmallShop& shop, EItemClass itemClass, const char* name, const ui::Command& plus = {}) {
  // The pill starts with an empty text. That text is looked up among the pill's children and
  // listed in amounts, so that ReflashAmounts can write the number at Start and after each change.
  // An empty plus leaves the pill without a command.
  ui::View pill = theme::Pill(ItemSprite(itemClass), "", plus, 420);
  Text* count = pill->GetInChildren<Text>();
  count->GetNode().AddName(name);
  shop.amounts.push_back({itemClass, count});
  return pill;
}

// The plus opens the cash shop. CashShopView calls Amount directly and passes no plus, so that
// shop does not open itself a second time.
ui::View Cash(SmallShop& shop) {
  return Amount(shop, EItemClass::GameCash, "txTopNubbMoneyCount", ACTION(shop, OnClickNubbMoney));
}

struct SmallShopLook {
  StringId title;
  StringId hint;
  Color color;
  const char* mascot;
};

// The bundle may be an empty view, as in the cash shop. No height is given here, unlike in the
// main shop, whose scrolling pages grow inside a fixed one.
ui::View SmallSheet(SmallShop& shop, const SmallShopLook& look, ui::View counters, ui::View bundle,
                    const Offers& offers) {
  return theme::Sheet({.title = look.title,
                       .close = ACTION(shop, OnClickClose),
                       .ribbon = look.color,
                       .mascot = look.mascot,
                       .width = 1480},
                      theme::Note(look.hint), bundle, Tiles(shop, offers),
                      std::move(counters) | ui::Gap(theme::kGap, 12));
}

ui::View EnergyShopView(PopupBoxShopEnergy& shop) {
  return SmallSheet(shop, {Str::ItemEnergy, Str::ShopEnergyHint, theme::kOrange, "Mascot/Tazzel_Happy"},
                    ui::Row(Amount(shop, EItemClass::FOEnergy, "txTopEnergyCount"), Cash(shop)),
                    Bundle(shop, kEnergyAdOffer, theme::kPurple), kEnergyOffers);
}

ui::View CoinShopView(PopupBoxShopCoin& shop) {
  return SmallSheet(shop, {Str::ItemCoin, Str::ShopCoinHint, theme::kRed, "Mascot/Wembel_Happy"},
                    ui::Row(Amount(shop, EItemClass::MiniGameCoin, "txTopMiniGameCoinCount"), Cash(shop)),
                    Bundle(shop, kCoinAdOffer, theme::kOrange), kCoinOffers);
}

ui::View VoltShopView(PopupBoxShopVolt& shop) {
  return SmallSheet(shop, {Str::ItemVolt, Str::ShopVoltHint, theme::kBlue, "Mascot/Brindlow_Happy"},
                    ui::Row(Amount(shop, EItemClass::MiniGameOpen, "txTopBoltCount"), Cash(shop)),
                    Bundle(shop, kVoltAdOffer, theme::kTeal), kVoltOffers);
}

// Its bundle is not on a page of the main shop, and neither is the toolbox bundle of the tool
// shop; the energy, coin and volt shops lead with an ad offer that is.
ui::View ClockShopView(PopupBoxShopClock& shop) {
  return SmallSheet(shop, {Str::ItemClock, Str::ShopClockHint, theme::kPurple, "Mascot/Lulo_Happy"},
                    ui::Row(Amount(shop, EItemClass::TimeResetItem, "txTopTimeResetItemCount"), Cash(shop)),
                    Bundle(shop, kTimeBundle, theme::kBlue, Str::ShopStickerBest), kClockOffers);
}

ui::View ToolShopView(PopupBoxShopFindItem& shop) {
  // Tool ids start at 1, so i + 1 gives 1 to 4. The tools are counters and not amounts; they stay
  // right because ReflashAmounts ends with ReflashCounters.
  ui::View tools = ui::Row(ui::Repeat(kToolCount, [&](int i) { return Counter(shop, EItemClass::FOItem, i + 1); })) |
                   ui::Gap(theme::kGap);
  return SmallSheet(shop, {Str::ShopTools, Str::ShopToolHint, theme::kTeal, "Mascot/Grumbo_Happy"},
                    ui::Column(tools, Cash(shop)), Bundle(shop, kToolboxBundle, theme::kBlue, Str::ShopStickerBest),
                    kToolOffers);
}

ui::View CashShopView(PopupBoxShopNubbMoney& shop) {
  return SmallSheet(shop, {Str::ItemCash, Str::ShopCashHint, theme::kGreen, "Mascot/Nubb_Happy"},
                    ui::Row(Amount(shop, EItemClass::GameCash, "txTopNubbMoneyCount")), {}, kCashOffers);
}

}  // namespace

void RegisterShop() {
  using Type = PopupBoxType;
  // The main shop is the one screen here with a parameter of its own, which holds the tab that
  // Start opens. The factory supplies a default one.
  RegisterPopup<PopupBoxShop>(Type::PopupBoxShop, ShopView, [] { return PopupBoxShopParam(); });
  RegisterPopup<PopupBoxShopClock>(Type::PopupBoxShopClock, ClockShopView);
  RegisterPopup<PopupBoxShopFindItem>(Type::PopupBoxShopFindItem, ToolShopView);
  RegisterPopup<PopupBoxShopEnergy>(Type::PopupBoxShopEnergy, EnergyShopView);
  RegisterPopup<PopupBoxShopCoin>(Type::PopupBoxShopCoin, CoinShopView);
  RegisterPopup<PopupBoxShopNubbMoney>(Type::PopupBoxShopNubbMoney, CashShopView);
  RegisterPopup<PopupBoxShopVolt>(Type::PopupBoxShopVolt, VoltShopView);
  // UIShopContent::OnClickBuy opens the two confirmations by their type, so they are registered
  // together with the shops.
  RegisterBuyChecks();
}

}  // namespace zorvane
