/*
 * Builds the views of the stop-the-clock popup: the main sheet with its painted clock, the result
 * sheet laid over it, and the panels and cards that the popup adds while it runs. FIELD ties a
 * view to the member through which the popup later fills, shows or hides it, which is why the time
 * labels start out empty. The clock needs no such tie, as its hands are painted straight from the
 * user's current time.
 */
#include <array>
#include <cmath>
#include <numbers>

#include "engine/draw/painter.h"
#include "events/common/event_widgets.h"
#include "events/stop_the_clock/stop_the_clock.h"
#include "foundation/theme/theme.h"
#include "foundation/user_manager.h"
#include "foundation/widgets/reward_widgets.h"
#include "strings/common.h"
#include "strings/event_popups.h"
#include "strings/events.h"

namespace zorvane {
namespace {

constexpr float kClockSize = 600;
// Where the dial lies in the picture of the alarm clock.
constexpr float kDialSize = 380;
// Used as a negative y, because offsets in this layout count upward.
constexpr float kDialDrop = 30;
// Indexed by a group's rank, best first.
constexpr std::array kMedals{"Icon/crown", "Icon/1st-place-medal", "Icon/2nd-place-medal", "Icon/3rd-place-medal"};

// Turns run clockwise from twelve, since sine gives x and cosine gives y: 0.25 points right, to
// three o'clock. Whole turns cancel out, so callers may pass more than 1. The reach is a share of
// the dial's radius, so 0.5 on a dial 380 wide draws a hand 95 long.
void PaintHand(Painter& painter, const Rect& dial, double turns, float reach, Color color, float width) {
  const double angle = 2 * std::numbers::pi * turns;
  const Vec2 direction{static_cast<float>(std::sin(angle)), static_cast<float>(std::cos(angle))};
  painter.Line(dial.Centre(), dial.Centre() + direction * (reach * dial.Width() / 2), color, width);
}

void PaintHands(Painter& painter, const Rect& dial, Color) {
  // Device time, so that the hands agree with the digits that ClockText writes.
  const TimeSpan time = ToDeviceTime(User().nowTime()).TimeOfDay();
  // At 21:30 TotalHours is 21.5. The hour hand gets about 1.79 turns and stands between nine and
  // ten, and the minute hand gets 21.5 turns and points at six.
  PaintHand(painter, dial, time.TotalHours() / 12, 0.5f, theme::kInk, 24);
  PaintHand(painter, dial, time.TotalHours(), 0.76f, theme::kInk, 16);
  PaintHand(painter, dial, time.Seconds() / 60.0, 0.84f, theme::kRed, 7);
  // Painted last to cover the inner ends of the hands.
  painter.FillCircle(dial.Centre(), 20, theme::kRed);
}

ui::View AlarmClock() {
  // The order is from back to front: the glow, the picture of the clock, then the hands over its
  // dial.
  return ui::Stack(theme::Glow(820, theme::kGold.WithAlpha(0.5f)), ui::Icon("Events/AlarmClock", kClockSize),
                   ui::Custom(PaintHands) | ui::Size(kDialSize) | ui::At(0, -kDialDrop)) |
         ui::Plays(theme::Wiggle(4));
}

ui::View TimeCard(theme::Caption caption, ui::View time, Color fill) {
  return theme::Card(ui::Label(caption.text, theme::kSmall.Sized(48)), time) | ui::Gap(0) | ui::Size(600, 220) |
         ui::Background(theme::PaintCard, fill);
}

ui::View TimeLabel() { return ui::Label("", theme::kLabel.Sized(100)); }

// Both times and the reward row are empty until OnPopupDone fills them. Its Ok button runs the
// same action as the close button of the main sheet.
ui::View ResultPanel(PopupBoxEventTimeGod& popup) {
  return theme::Sheet(
      {.title = Str::ClockStopped, .mascot = "Mascot/Nubb_Happy", .confetti = true},
      ui::Stack(theme::Rays(560), ui::Icon("Icon/alarm-clock", 340) | ui::Plays(theme::Wiggle(1.5f))) | ui::Size(480),
      ui::Row(TimeCard(Str::ClockTarget, TimeLabel() | FIELD(popup, txTargetTimeResult), kWhite),
              TimeCard(Str::ClockYourTime, TimeLabel() | FIELD(popup, txSelectTime), kHighlightedCard)) |
          ui::Gap(theme::kGap),
      ui::Row() | ui::Gap(28) | FIELD(popup, transResults), theme::Button(Str::Ok, ACTION(popup, OnClickClose)));
}

// The small form of a reward, for a group's panel. RewardCard is the large form for the result,
// and both fill the same fields of the same component type.
ui::View RewardLine(UIEventTimeGodRewardContent& slot, const FO_RewardData& reward) {
  return ui::Row(RewardPicture(reward, 100) | FIELD(slot, imgReward),
                 RewardAmount(reward, 56) | FIELD(slot, txRewardCount)) |
         ui::Gap(10) | FIELD(slot, objReward);
}

ui::View RewardCard(UIEventTimeGodRewardContent& slot, const FO_RewardData& reward) {
  return theme::Card(RewardPicture(reward, 170) | FIELD(slot, imgReward),
                     RewardAmount(reward, 62) | FIELD(slot, txRewardCount)) |
         ui::Gap(8) | ui::Size(kRewardCellSize.x, kRewardCellSize.y) | FIELD(slot, objReward);
}

ui::View GroupPanel(UIEventTimeGodReward& panel, const std::vector<Event_TimeGod>& group, int rank) {
  // Captures the group by reference, so it may be used only while the panel is being built.
  const auto reward = [&](int index) {
    return ui::Make<UIEventTimeGodRewardContent>(RewardLine, ToReward(group[index])) |
           ui::Name("uiEventTimeGodRewardContents");
  };
  // Ranks past the end of the list share the last medal: rank 3 and rank 7 both get index 3. The
  // minutes shown come from the first row, the same one that TimeGodRewardsFor compares.
  return ui::Row(ui::Icon(kMedals[std::min<std::size_t>(rank, kMedals.size() - 1)], 110),
                 ui::Label(Localize(Str::WithinMinutes, group.front().TimeMin), theme::kLabel.Left()) | ui::Grow |
                     FIELD(panel, txCondition),
                 ui::Repeat(group.size(), reward)) |
         ui::Gap(26) | ui::Padding(30, 0, 40, 10) | ui::Size(kSheetInnerWidth, 160) |
         ui::Background(theme::PaintCard, kWhite);
}

}  // namespace

// Start passes the number of panels already added as the rank, so the medals follow the order of
// the groups in the table, not their minutes.
ui::View TimeGodRewardView(const std::vector<Event_TimeGod>& group, int rank) {
  return ui::Make<UIEventTimeGodReward>(GroupPanel, group, rank) | ui::Name("uiEventTimeGodRewards");
}

ui::View TimeGodResultView(const FO_RewardData& reward) {
  return ui::Make<UIEventTimeGodRewardContent>(RewardCard, reward) | ui::Name("uiEventTimeGodRewardContentResults");
}

ui::View StopTheClockView(PopupBoxEventTimeGod& popup) {
  // Only the target's card is bound to objTargetTimeGroup. After a play it disappears and the
  // current time stays.
  ui::View times = ui::Row(TimeCard(Str::ClockNow, TimeLabel() | FIELD(popup, txNow), kWhite),
                           TimeCard(Str::ClockTarget, TimeLabel() | FIELD(popup, txTargetTime), kHighlightedCard) |
                               FIELD(popup, objTargetTimeGroup));
  // The stop button and the line with the check mark are both built here, and ReflashPlayed shows
  // one or the other. The result sheet stays hidden until a press earns a reward.
  return theme::Sheet({.title = Str::ClockTitle, .close = ACTION(popup, OnClickClose), .ribbon = theme::kPurple},
                      EventBanner("Events/Midnight", 700, theme::Sparkles({1150, 600}), AlarmClock(),
                                  Actor("Mascot/Nubb", 250, -450), Actor("Mascot/Wembel_Surprised", 280, 450, 0.5f)),
                      theme::Note(Str::ClockRule), std::move(times) | ui::Gap(theme::kGap),
                      ui::Column() | ui::Gap(14) | FIELD(popup, transGroups),
                      theme::Button(Str::ClockStop, ACTION(popup, OnClickStop),
                                    {.color = theme::kRed, .width = 700, .height = 200}) |
                          FIELD(popup, btStop),
                      ui::Row(theme::CheckMark(), theme::Heading(Str::ClockPlayed, theme::kLabel)) | ui::Gap(20) |
                          FIELD(popup, objPlayed)) |
         ui::With(ResultPanel(popup) | ui::Hidden | FIELD(popup, popupResult));
}

}  // namespace zorvane
