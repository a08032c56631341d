/*
 * Builds the bar across the top of the lobby and keeps its values current. The view functions
 * create the texts and the gauge and store them in the fields of LobbyTopBar, so the view must
 * exist before InitData runs. InitData subscribes to the data and user events, starts a timer for
 * the energy and fills everything once; after that each event redraws its own part. Both rows of
 * counters are updated whichever page shows, so ShowArcadeCounters only has to switch their
 * visibility.
 */
#include "lobby/lobby_top_bar.h"

#include "foundation/data_manager.h"
#include "foundation/json_manager.h"
#include "foundation/tables/hunt_tables.h"
#include "foundation/tables/lobby_tables.h"
#include "foundation/theme/theme.h"
#include "foundation/user_manager.h"
#include "lobby/badges/notify_object.h"
#include "lobby/lobby_manager.h"
#include "lobby/lobby_slots.h"
#include "lobby/player/level_popups.h"
#include "lobby/player/profile.h"

namespace zorvane {
namespace {

// Puts a comma between groups of three digits and keeps a lone zero: 1234567 becomes 1,234,567 and
// 0 stays 0.
std::string Grouped(int amount) { return Format("{0:#,##0}", amount); }

// The badge starts without a caption, and ReflashLevel writes the number later. The text inside is
// looked up without a check, so Starburst must make one even for an empty caption.
ui::View LevelBadge() {
  ui::View badge = theme::Starburst("", theme::kPurple, 104);
  badge->GetInChildren<Text>()->SetStyle(theme::kOutlined.Sized(54));
  return badge;
}

// One card serves both pages, so its parts also answer to the arcade page's names.
ui::View PlayerCard(LobbyTopBar& bar, LobbyManager& lobby) {
  constexpr float kPortrait = 180;
  ui::View portrait =
      ui::Stack(PortraitView(kPortrait), BadgeDot(ENotifyType::Profile, 56), BadgeDot(ENotifyType::Frame, 56));
  // The lookup has to come before portrait is moved into the stack below.
  const Portrait& look = *portrait->GetInChildren<Portrait>();
  look.imgProfile->GetNode().AddName("imgProfileGamePack");
  look.imgFrame->GetNode().AddName("imgFrameGamePack");
  ui::View level = LevelBadge() | ui::At(-40, -50) | FIELD(bar, txLevel);
  // FIELD has filled txLevel in the statement above, so the second name can be added only from
  // here on.
  bar.txLevel->GetNode().AddName("txLevelGamePack");
  return ui::Stack(ui::Label("", theme::kOutlined.Sized(52).Left()) | ui::Width(220) | ui::At(96, 42) |
                       FIELD(bar, txNickname),
                   theme::Bar(theme::kPurple, 52) | ui::Width(220) | ui::At(96, -34) | FIELD(bar, imgExp) |
                       ui::Name("imgExpGamePack"),
                   std::move(portrait) | ui::Anchor(ui::kLeft), level) |
         ui::Size(420, kPortrait) | theme::Clickable(ACTION(lobby, OnClickPlayerLevel));
}

ui::View HuntCounters(LobbyTopBar& bar, LobbyManager& lobby) {
  // One tag fills two fields: imgChargeTime is the node to show or hide, and txEnergyChargeTime is
  // the text of the countdown.
  ui::View chargeTime =
      theme::Tag("") | ui::Pin(ui::kBottom, 0, -14) | FIELD(bar, imgChargeTime) | FIELD(bar, txEnergyChargeTime);
  return ui::Row(theme::Pill("Item/Energy", "", ACTION(lobby, OnClickEnergy), 390) | FIELD(bar, txEnergyCount) |
                     ui::With(std::move(chargeTime)),
                 theme::Pill("Item/Volt", "", ACTION(lobby, OnClickBoltShop), 380) | FIELD(bar, txPowerCount),
                 theme::Pill("Item/Cash", "", ACTION(lobby, OnClickShop, EShopTab::Goods)) | FIELD(bar, txCashCount));
}

// The bolt counter appears in both rows. Each row has a text of its own, and ReflashGoods has to
// write the same count to both.
ui::View ArcadeCounters(LobbyTopBar& bar, LobbyManager& lobby) {
  return ui::Row(theme::Pill("Item/Coin", "", ACTION(lobby, OnClickCoinShop), 390) | FIELD(bar, txCoinCountGamePack),
                 theme::Pill("Item/Volt", "", ACTION(lobby, OnClickBoltShop), 380) | FIELD(bar, txPowerCountGamePack),
                 theme::Pill("Item/Coupon", "", ACTION(lobby, OnClickShop, EShopTab::Coupon)) | FIELD(bar, txCoupon));
}

}  // namespace

void LobbyTopBar::InitData() {
  DataManager& data = DataManager::Instance();
  data.OnReflashRewardCount.Subscribe(this, [this] { ReflashGoods(); });
  data.OnExpReflash.Subscribe(this, [this] { ReflashLevel(); });
  User().OnDiaReflash.Subscribe(this, [this] { ReflashGoods(); });
  User().OnProfileFrameChanged.Subscribe(this, [this] { ReflashName(); });
  // Energy has a countdown that moves without any event, so it is redrawn every second. The other
  // counters wait for their events.
  Every(1, [this] { UpdateEnergy(); });
  ReflashGoods();
  ReflashLevel();
  ReflashName();
}

void LobbyTopBar::ShowArcadeCounters(bool arcade) {
  // The two rows are switched against each other, so one of them shows after any call.
  huntCounters->SetActive(!arcade);
  arcadeCounters->SetActive(arcade);
}

void LobbyTopBar::ReflashGoods() {
  using enum EItemClass;
  txCoinCountGamePack->SetText(Grouped(DataManager::GetShownCount(MiniGameCoin)));
  txCashCount->SetText(Grouped(DataManager::GetShownCount(GameCash)));
  txPowerCount->SetText(Grouped(DataManager::GetShownCount(MiniGameOpen)));
  txPowerCountGamePack->SetText(Grouped(DataManager::GetShownCount(MiniGameOpen)));
  txCoupon->SetNumber(DataManager::GetShownCount(GameCoupon));
  // Energy is one of the goods too, so a change of the counts must not wait for the next tick of
  // the timer.
  UpdateEnergy();
}

void LobbyTopBar::UpdateEnergy() {
  const PUserInfo& info = User().userInfo;
  const int most = FirstRow<FO_ConstValue>().EnergyMaxCount;
  const int energy = DataManager::GetShownCount(EItemClass::FOEnergy);
  txEnergyCount->SetText(Format("{0} / {1}", energy, most));
  // The countdown shows only below the maximum. With a maximum of 10 it shows at 7, and is hidden
  // at 10 and also at 12, which the counter prints as 12 / 10.
  imgChargeTime->SetActive(energy < most);
  // A charge can be overdue for up to a second before it is paid.
  const TimeSpan remaining = std::max(info.dtLastGetEnergy() - User().nowTime(), TimeSpan());
  // The seconds take two digits and the minutes do not: four minutes and five seconds read 4:05.
  // An overdue charge reads 0:00, because the time left was raised to zero above.
  txEnergyChargeTime->SetText(Format("{0}:{1:00}", remaining.Minutes(), remaining.Seconds()));
}

void LobbyTopBar::ReflashLevel() {
  // There may be no row for the current level. The number is still written then, and the gauge
  // gets 0 as the experience needed.
  const LevelData* level = CurrentLevelRow();
  txLevel->SetNumber(User().userInfo.level);
  imgExp->SetProgress(User().userInfo.exp, level ? level->NeedExp : 0);
}

void LobbyTopBar::ReflashName() { txNickname->SetText(PlayerName()); }

ui::View LobbyTopBarView(LobbyTopBar& bar, LobbyManager& lobby) {
  // Both rows of counters stand behind the spacer, which pushes the visible one to the right edge.
  // Neither is hidden here; the lobby's first OnClickBottomMenu does that.
  return ui::Row(PlayerCard(bar, lobby), ui::Spacer(), HuntCounters(bar, lobby) | ui::Gap(4) | FIELD(bar, huntCounters),
                 ArcadeCounters(bar, lobby) | ui::Gap(4) | FIELD(bar, arcadeCounters)) |
         ui::Padding(24, 0) | ui::FillX | ui::Height(kLobbyTopBarHeight) | ui::Anchor(ui::kTop) |
         ui::Background({theme::kInk.WithAlpha(0.22f)}) | ui::Blocks;
}

}  // namespace zorvane
