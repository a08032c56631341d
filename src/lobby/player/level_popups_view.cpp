/*
 * Builds the widget trees of the level popup and the level-up popup and registers both. The views
 * leave texts, gauge and reward rows empty and bind them to members of the popup, which its Start
 * then fills, while the buttons are tied to its click methods. The level-up popup is registered
 * with a sample function as well, which prepares the player's data so that a level is due.
 */
#include "foundation/tables/lobby_tables.h"
#include "foundation/theme/theme.h"
#include "foundation/user_manager.h"
#include "lobby/badges/notify_object.h"
#include "lobby/player/level_popups.h"
#include "lobby/player/profile.h"
#include "strings/collections.h"
#include "strings/common.h"

namespace zorvane {
namespace {

ui::View ProfileButton(PopupBoxPlayerLevel& popup) {
  ui::View button = theme::Button(Str::EditProfile, ACTION(popup, OnClickProfile),
                                  {.color = theme::kBlue, .width = 600, .height = 160, .icon = "Icon/artist-palette"});
  // The button leads to pictures and frames alike, so it carries a dot for each of the two kinds.
  return std::move(button) | ui::With(BadgeDot(ENotifyType::Profile)) | ui::With(BadgeDot(ENotifyType::Frame));
}

ui::View PlayerLevelView(PopupBoxPlayerLevel& popup) {
  ui::View player = ui::Row(ui::Stack(theme::Rays(700), PortraitView(460)),
                            ui::Column(theme::Heading(PlayerName(), theme::kHeading.Sized(84)), ProfileButton(popup)) |
                                ui::Gap(28) | ui::Width(660)) |
                    ui::Gap(60);
  ui::View progress =
      ui::Row(theme::Starburst("", theme::kPurple, 220) | FIELD(popup, txLevel),
              theme::Bar(theme::kPurple, 100, "") | ui::Grow | FIELD(popup, imgGauge) | FIELD(popup, txProgressLevel),
              theme::Starburst("", theme::kOrange, 180) | FIELD(popup, txNextLevel)) |
      ui::Gap(16) | ui::FillX;
  // The whole well is bound as LevelUpRewardGroup, heading included, so at the last level Start
  // hides the heading together with the empty row. The button is bound as btGet and shows only
  // while a level is due.
  return theme::Sheet({.title = Str::MyLevel, .close = ACTION(popup, OnClickClose), .ribbon = theme::kPurple}, player,
                      progress, theme::Note(Str::HowToEarnExp, theme::kSmall.Sized(46).Wrapped()),
                      theme::Well(theme::Heading(Str::NextLevelRewards, theme::kLabel.Sized(60)),
                                  ui::Row() | ui::Gap(28) | FIELD(popup, transRewardtGridGroup)) |
                          ui::FillX | FIELD(popup, LevelUpRewardGroup),
                      theme::Button(Str::LevelUpTitle, ACTION(popup, OnClickGet), {.width = 640}) |
                          ui::Plays(theme::Pulse()) | FIELD(popup, btGet));
}

ui::View LevelUpView(PopupBoxLevelUp& popup) {
  // Both tracks run from 0.15 to 0.6, so the medal grows from nothing to full size while it turns
  // from -40 to upright.
  const Clip arrive =
      Clip("Arrive").Scale({{0.15, 0}, {0.6, 1, Ease::OutBack}}).Rotation({{0.15, -40}, {0.6, 0, Ease::OutBack}});
  ui::View number = ui::Label("", theme::kBigNumber.Sized(230).Colored(kWhite)) | ui::Width(300) | ui::At(0, 30) |
                    FIELD(popup, txLevel);
  // The number is stacked inside the medal, so the clip moves both as one.
  ui::View medal = ui::Stack(ui::Picture("Profile/LevelMedal", 900, 680), number) | ui::Plays(arrive);
  // Unlike the level popup, this sheet gets no close action. Its Ok button runs OnClickClose,
  // which also looks for a further level.
  return theme::Sheet(
      {.title = Str::LevelUpTitle, .ribbon = theme::kPurple, .mascot = "Mascot/Tazzel_Happy", .confetti = true},
      ui::Stack(theme::Rays(1000), medal, theme::Sparkles({1000, 600})),
      theme::Well(theme::Heading(Str::Rewards, theme::kLabel.Sized(60)), ui::Row() | ui::Gap(28) |
                                                                             ui::Plays(theme::PopIn().Delayed(0.45f)) |
                                                                             FIELD(popup, transRewardtGridGroup)) |
          ui::FillX,
      theme::Button(Str::Ok, ACTION(popup, OnClickClose)));
}

// The popup has nothing to show unless a level is due, so its sample supplies the experience.
PopupParam SampleLevelUp() {
  PUserInfo& info = User().userInfo;
  // Taking the larger value never lowers the experience: with a NeedExp of 100, 30 becomes 100 and
  // 180 stays. At the last level there is no row, nothing changes, and the popup closes as it
  // starts.
  if (const LevelData* row = CurrentLevelRow()) info.exp = std::max(info.exp, row->NeedExp);
  return {};
}

}  // namespace

void RegisterLevelPopups() {
  RegisterPopup<PopupBoxPlayerLevel>(PopupBoxType::PopupBoxPlayerLevel, PlayerLevelView);
  RegisterPopup<PopupBoxLevelUp>(PopupBoxType::PopupBoxLevelUp, LevelUpView, SampleLevelUp);
}

}  // namespace zorvane
