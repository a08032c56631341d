/*
 * Lays out the sheet of daily missions: a banner with the countdown, then one card for each entry
 * of kMissionPictures. The cards are created hidden and entered by index in the popup's list,
 * whose Start fills and shows those that have a table row. Texts, reward pictures and gauges start
 * out blank and are set by the row's component.
 */
#include "events/common/event_widgets.h"
#include "events/tie_in/daily_missions.h"
#include "foundation/theme/theme.h"
#include "strings/common.h"
#include "strings/tie_in.h"

namespace zorvane {
namespace {

// In the order of the table.
constexpr const char* kMissionPictures[] = {"Icon/waving-hand", "Item/Energy", "Item/Coin",
                                            "Item/Volt",        "Icon/trophy", "Icon/television"};

// Three controls share one spot. OnReflash leaves exactly one visible: the claim button at 100
// percent, the ad button on an unfinished ad mission, and the label in all other cases.
ui::View Controls(UIEventZimzamDailyContent& row, const ui::Command& watchAd) {
  constexpr Vec2 kSize{270, 130};
  return ui::Stack(ui::Label("", theme::kLabel.Colored(theme::kFaintInk)) | ui::Fill |
                       ui::Background({theme::kWell.WithAlpha(0.25f), 44}) | FIELD(row, txGetDone),
                   theme::Button(Str::Claim, ACTION(row, OnClickRewardGet), {.width = kSize.x, .height = kSize.y}) |
                       ui::Plays(theme::Pulse(0.04f)) | ui::Hidden | FIELD(row, objGet),
                   theme::Button(Str::Go, watchAd, {theme::kPurple, kSize.x, kSize.y, theme::kAdIcon}) | ui::Hidden |
                       FIELD(row, objBtAds)) |
         ui::Size(kSize.x, kSize.y);
}

// Every row is given the ad command, though only the ad mission ever shows the button that runs
// it. The bar serves two fields at once, imgGauge for its fill and txProgress for the text on it.
ui::View MissionRow(UIEventZimzamDailyContent& row, Sprite picture, const ui::Command& watchAd) {
  return ui::Row(
             ui::Stack(ui::Icon(picture, 110)) | ui::Size(150) | ui::Background({Rgb(0xD6F3F0), kRound}),
             ui::Column(ui::Label("", theme::kLabel.Sized(50).Left()) | ui::FillX | FIELD(row, txDesc),
                        theme::Bar(theme::kTeal, 62, "") | ui::FillX | FIELD(row, imgGauge) | FIELD(row, txProgress)) |
                 ui::Gap(14) | ui::Grow,
             ui::Column(ui::Icon({}, 116) | FIELD(row, imgReward),
                        ui::Label("", theme::kLabel.Sized(48)) | FIELD(row, txRewardCount),
                        theme::CheckMark() | ui::Pin(ui::kRight, -16, 0) | ui::Hidden | FIELD(row, objGetDone)) |
                 ui::Width(150),
             Controls(row, watchAd)) |
         ui::Gap(24) | ui::Padding(26, 0, 30, 10) | ui::Size(kSheetInnerWidth, 226) |
         ui::Background(theme::PaintCard, kWhite);
}

}  // namespace

ui::View DailyMissionsView(PopupBoxEventZimzamDailyMission& popup) {
  // The index alone joins picture, card and table row, so reordering the table means reordering
  // kMissionPictures too. It also staggers the entrance: card 0 starts at once and card 5 is
  // delayed by 0.2.
  const auto row = [&](int i) {
    return ui::Make<UIEventZimzamDailyContent>(MissionRow, kMissionPictures[i], ACTION(popup, OnClickAds)) |
           ui::Plays(theme::SlideIn(160, 0).Delayed(0.04f * i)) | ui::Hidden |
           ITEM(popup, uIEventZimzamDailyContents, i);
  };
  return theme::Sheet(
      {.title = Str::DailyMissionsTitle, .close = ACTION(popup, OnClickClose), .ribbon = theme::kTeal},
      EventBanner("TieIn/Backstage", 480, Actor("TieIn/Zimzam", 400, -420),
                  Speech(Str::DailyMissionsGreeting, 700) | ui::At(190, 90),
                  CountdownView() | ui::Anchor(ui::kBottomRight) | ui::Margin(36) | FIELD(popup, txRemainTime)),
      ui::Column(ui::Repeat(std::size(kMissionPictures), row)) | ui::Gap(20));
}

}  // namespace zorvane
