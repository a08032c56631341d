/*
 * Builds the attendance board: six day cards in a grid of three columns, and a wide card for the
 * last day beneath. The views start with empty labels and empty reward rows, and FIELD and ITEM
 * tie them to the members that the card and the board fill in later. A card stays hidden until the
 * board has a day for it.
 */
#include "events/attendance/attendance.h"
#include "foundation/theme/theme.h"
#include "strings/event_popups.h"

namespace zorvane {
namespace {

constexpr float kCardGap = 24;
// Three cards and the two gaps between them fill the sheet: (1268 - 2 * 24) / 3 is about 406.7.
constexpr Vec2 kCardSize{(kSheetInnerWidth - 2 * kCardGap) / 3, 500};

ui::View DayLabel(EventAttendanceContent& card, Color color) {
  return ui::Stack(ui::Label("", theme::kOutlined.Sized(54)) | FIELD(card, txDay)) | ui::Size(300, 84) |
         ui::Background({color, kRound});
}

// Marks the card that can be claimed now: InitData switches it on or off, and a claim hides it.
ui::View TodayFrame(EventAttendanceContent& card) {
  return ui::Plate(
             {.color = theme::kGold.WithAlpha(0.3f), .radius = 44, .outline = 12, .outlineColor = theme::kOrange}) |
         ui::Float | ui::Fill | ui::Plays(theme::Pulse(0.02f)) | FIELD(card, objToday);
}

ui::View DayCard(EventAttendanceContent& card) {
  return theme::Card(TodayFrame(card), DayLabel(card, theme::kBlue), ui::Row() | ui::Gap(8) | FIELD(card, transItems),
                     ClaimControls(card, ACTION(card, OnClickGetReward), 320, 120)) |
         ui::Size(kCardSize.x, kCardSize.y);
}

// The week's prize takes a whole row.
ui::View LastDayCard(EventAttendanceContent& card) {
  ui::View chest =
      ui::Stack(theme::Rays(360), ui::Icon("Item/Chest", 250) | ui::Plays(theme::Wiggle())) | ui::Size(320);
  return ui::Row(
             TodayFrame(card), chest, ui::Row() | ui::Gap(8) | ui::Grow | FIELD(card, transItems),
             ui::Column(DayLabel(card, theme::kPurple), ClaimControls(card, ACTION(card, OnClickGetReward), 320, 120)) |
                 ui::Gap(30)) |
         ui::Padding(40, 10, 44, 20) | ui::Size(kSheetInnerWidth, 380) |
         ui::Background(theme::PaintCard, Rgb(0xEADDFF));
}

// Has the measures of StackedRewardView at its default size (picture 150, text 60, width 166), but
// is put together from the two halves so that each can be tied to a field of the item.
ui::View AttendItem(UIEventAttendItem& item, const FO_RewardData& reward) {
  return ui::Column(RewardPicture(reward, 150) | FIELD(item, imgIcon),
                    RewardAmount(reward, 60) | FIELD(item, txCount)) |
         ui::Width(166);
}

}  // namespace

ui::View AttendItemView(const FO_RewardData& reward) {
  return ui::Make<UIEventAttendItem>(AttendItem, reward) | ui::Name("uiEventAttendItems");
}

ui::View AttendanceView(PopupBoxEventAttendance& board) {
  const auto card = [&](int day) {
    // Days count from 0 here, so 0 to 5 get the small card and 6 the wide one.
    const auto build = day + 1 < kAttendanceDays ? DayCard : LastDayCard;
    // The index keeps eventAttendanceContents in day order, which Start relies on when it deals
    // out the days.
    return ui::Make<EventAttendanceContent>(build) | ui::Plays(theme::PopIn().Delayed(0.04f * day)) | ui::Hidden |
           ITEM(board, eventAttendanceContents, day);
  };
  return theme::Sheet(
      {.title = Str::AttendanceTitle, .close = ACTION(board, OnClickClose), .ribbon = theme::kOrange},
      EventBanner("Events/Morning", 440, Actor("Mascot/Brindlow_Happy", 330, -430),
                  Speech(Str::AttendanceGreeting, 640) | ui::At(70, 90)),
      ui::Column(ui::Grid(3, ui::Repeat(kAttendanceDays - 1, card)) | ui::Gap(kCardGap), card(kAttendanceDays - 1)) |
          ui::Gap(kCardGap));
}

}  // namespace zorvane
