/*
 * Draws the claw machine and the winnings that later cover it. The moving parts carry names, and
 * the clips address them by those names: the idle clip sways the grip, the grab clip moves claw,
 * fingers, prize and heap. The clips and the handlers of their events sit on the node bound to
 * animLottery, where the popup's code starts them. Steering is kept apart from the clips, as it
 * shifts transRail, which holds both claw and carriage.
 */
#include "events/race/lap_lottery.h"
#include "foundation/theme/theme.h"
#include "strings/common.h"
#include "strings/tie_in.h"

namespace zorvane {
namespace {

using Lottery = PopupBoxEventPreviewLottery;

constexpr Vec2 kMachineSize{1300, 2100};
// The window of the picture Race/Machine.
constexpr Vec2 kWindowSize{1040, 1080};
constexpr float kWindowY = 130;

Clip IdleClip() { return Clip(Lottery::kIdleAnim).On("grip").Rotation({{0, -3}, {1.2, 3}, {2.4, -3}}).Loop(); }

// The tracks share one clock: the claw is down from 0.9 to 1.3 s, the prize appears at 0.9 while
// it is in the heap, and the fingers close by 1.15. OnAnimEnd comes at 2.55, just after the prize
// has finished growing at 2.5; any earlier, the winnings would cover that.
Clip GrabClip() {
  constexpr float kDrop = -480;
  Clip clip(Lottery::kPlayAnim);
  clip.On("claw").Y({{0, 0}, {0.9, kDrop}, {1.3, kDrop}, {2.1, 0}});
  clip.On("leftFinger").Rotation({{0, 0}, {0.4, -32}, {0.95, -32}, {1.15, -4}});
  clip.On("rightFinger").Rotation({{0, 0}, {0.4, 32}, {0.95, 32}, {1.15, 4}});
  clip.On("prize").Alpha({{0, 0}, {0.9, 1, Ease::Step}}).Scale({{2.1, 1}, {2.5, 1.5, Ease::InBack}});
  clip.On("prize").Rotation({{1.3, 0}, {1.6, 10}, {1.9, -10}, {2.1, 0}});
  clip.On("heap").X({{0.85, 0}, {0.95, 12}, {1.1, -12}, {1.3, 6}, {1.45, 0}});
  return clip.Event(1.1f, "OnGrab").Event(2.55f, "OnAnimEnd");
}

// The side is -1 for left and 1 for right. It puts the pivot near the inner top corner, at 0.9 or
// 0.1 of the width, so that a rotation swings the tip out or in.
ui::View Finger(const char* name, Sprite picture, float side) {
  return ui::Picture(picture, 150, 260) | ui::Origin({0.5f - 0.4f * side, 0.94f}) | ui::At(side * 34, -20) |
         ui::Name(name);
}

// It hangs from the top of the window, which cuts off the rest of its cable.
ui::View Claw() {
  ui::View prize = ui::Icon("Race/Capsule_Star", 220) | ui::At(0, -170) | ui::Name("prize");
  // The idle clip has no track for the prize, so it has to start out invisible; the grab clip
  // turns it on.
  prize->pose.alpha = 0;
  ui::View grip = ui::Stack(prize, Finger("leftFinger", "Race/FingerLeft", -1),
                            Finger("rightFinger", "Race/FingerRight", 1), ui::Picture("Race/ClawHub", 190, 150)) |
                  ui::Name("grip");
  // At the bottom of the drop the claw is at 320 - 480 = -160. Its cable of 800 then ends at 640,
  // still beyond the window's upper edge at 540.
  return ui::Stack(ui::Plate({theme::kInk}) | ui::Size(16, 800) | ui::Float | ui::At(0, 400), grip) | ui::At(0, 320) |
         ui::Name("claw");
}

ui::View Window(Lottery& lottery) {
  ui::View carriage =
      ui::Plate({.color = theme::kOrange, .radius = 30, .outline = theme::kOutline, .outlineColor = theme::kInk}) |
      ui::Size(220, 100) | ui::At(0, 490);
  // The heap stays outside transRail, so steering does not move it, and comes after it, so the
  // claw sinks behind it. It is 60 wider than the window, which keeps its edges out of sight while
  // the clip shakes it by 12.
  return ui::Stack(ui::Stack(Claw(), carriage) | FIELD(lottery, transRail),
                   ui::Picture("Race/Heap", 1100, 480) | ui::Float | ui::Anchor(ui::kBottom) | ui::Name("heap")) |
         ui::Size(kWindowSize.x, kWindowSize.y) | ui::At(0, kWindowY) | ui::Clipped;
}

ui::View Controls(Lottery& lottery) {
  const auto steer = [](theme::Sign sign, const ui::Command& press, const ui::Command& release) {
    return theme::RoundButton(sign, {}, theme::kBlue, 200) | ui::OnRelease(release) | ui::OnPress(press);
  };
  return ui::Row(steer(theme::Sign::Left, ACTION(lottery, OnClickLeft, true), ACTION(lottery, OnClickLeft, false)),
                 theme::Button(Str::LotteryGrab, ACTION(lottery, OnClickPlay), {.height = 200}),
                 steer(theme::Sign::Right, ACTION(lottery, OnClickRight, true), ACTION(lottery, OnClickRight, false))) |
         ui::Gap(50) | ui::At(0, -610);
}

ui::View Winnings(Lottery& lottery) {
  ui::View capsule = ui::Stack(theme::Rays(700), theme::Sparkles({640, 420}),
                               ui::Icon("Race/Capsule_Star", 380) | ui::Plays(theme::Wiggle())) |
                     ui::Size(700, 480);
  return theme::Sheet(
      {.title = Str::Congratulations, .ribbon = theme::kPurple, .mascot = "Mascot/Tazzel_Happy", .confetti = true},
      capsule, ui::Row() | ui::Gap(28) | FIELD(lottery, transContent),
      theme::Button(Str::Ok, ACTION(lottery, OnClickClose)));
}

}  // namespace

ui::View LapLotteryView(Lottery& lottery) {
  ui::View machine = ui::Stack(ui::Picture("Race/Machine", kMachineSize.x, kMachineSize.y), Window(lottery),
                               theme::Note(Str::RaceLapPrize, theme::kTitle.Sized(130).Colored(theme::kGold)) |
                                   ui::Size(900, 180) | ui::At(0, 860),
                               Controls(lottery),
                               theme::Note(Str::LotteryRule, theme::kOutlined.Sized(54).Wrapped()) |
                                   ui::Size(1000, 160) | ui::At(0, -890)) |
                     ui::HasClip(IdleClip()) | ui::HasClip(GrabClip()) | ui::OnEvent(ACTION(lottery, OnGrab)) |
                     ui::OnEvent(ACTION(lottery, OnAnimEnd)) | FIELD(lottery, animLottery);
  ui::View close =
      theme::CloseButton(ACTION(lottery, OnClickClose)) | ui::Pin(ui::kTopRight, -30, -60) | FIELD(lottery, btClose);
  return theme::Overlay(
      ui::Stack(theme::Rays(2600, kWhite.WithAlpha(0.25f)), machine, close) | ui::Plays(theme::PopupScaleAnim()),
      Winnings(lottery) | ui::Hidden | FIELD(lottery, PopupGet));
}

}  // namespace zorvane
