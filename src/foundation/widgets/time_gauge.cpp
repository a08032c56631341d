/*
 * Counts a time down and shows it as a coloured bar, a number of whole seconds and, on a
 * deduction, a piece that breaks off. Drawing goes through Tick: Reset calls it with zero to show
 * the full time, and Deduct calls it between measuring the old and the new end of the bar.
 */
#include "foundation/widgets/time_gauge.h"

#include "foundation/theme/theme.h"
#include "foundation/widgets/anim_end_event.h"

namespace zorvane {
namespace {

constexpr const char* kChunkClip = "LuloShop_Hat_FailGauge";
constexpr float kBarHeight = 96;
constexpr float kClockSize = 170;
constexpr float kWarningShare = 0.5f;
constexpr float kAlarmShare = 0.25f;

// Exactly a quarter is still orange, and exactly half still green.
Color ColorAt(float share) {
  if (share < kAlarmShare) return theme::kAlert;
  return share < kWarningShare ? theme::kOrange : theme::kGreen;
}

// Placed from the left end of the bar.
ui::View ChunkView() {
  // The last event hides the chunk once it has faded, and IsShowingLoss goes by that.
  const Clip fall = Clip(kChunkClip)
                        .ScaleY({{0, 1}, {0.08, 1.5, Ease::Out}, {0.2, 1}})
                        .Y({{0.15, 0}, {0.55, -240, Ease::In}})
                        .Rotation({{0.15, 0}, {0.55, 24}})
                        .Alpha({{0.35, 1}, {0.55, 0}})
                        .Event(0.55f, "OnActiveFalse");
  ui::View chunk = ui::Plate({.color = theme::kAlert, .radius = 20, .outline = 6, .outlineColor = kWhite});
  return std::move(chunk) | ui::Float | ui::Anchor(ui::kLeft) | ui::HasClip(fall) | ui::Has<AnimEndEvent> | ui::Hidden;
}

}  // namespace

void TimeGauge::Reset(float limitSeconds, float graceSeconds) {
  limit = limitSeconds;
  // With a limit of 30 and a grace of 3 the count starts at 33, and the number stays at 30 for the
  // first 3 seconds.
  fGameTime = limitSeconds + graceSeconds;
  animFailGauge->Hide();
  Tick(0);
}

void TimeGauge::Tick(float seconds) {
  fGameTime -= seconds;
  imgGauge->SetProgress(fGameTime, limit);
  imgGauge->color = ColorAt(imgGauge->fillAmount);
  // Rounded up, so 0.2 seconds left still reads 1 and zero appears only when the time is out.
  txSeconds->SetNumber(std::lround(std::ceil(std::max(std::min(fGameTime, limit), 0.f))));
}

void TimeGauge::Deduct(float seconds) {
  const float width = imgGauge->GetNode().Size().x;
  // Must be read before Tick moves the bar. At a width of 1000 and a limit of 20, going from 10 to
  // 6 seconds gives a chunk from 300 to 500.
  const float right = width * InverseLerp(0, limit, fGameTime);
  Tick(seconds);
  const float left = width * imgGauge->fillAmount;

  Node& chunk = animFailGauge->GetNode();
  chunk.SetSize({right - left, kBarHeight});
  chunk.position.x = left;
  // The chunk hides itself after each fall, so it has to be shown again.
  chunk.Show();
  animFailGauge->Play(kChunkClip);
  GetNode().Get<Animator>()->Play();
}

bool TimeGauge::IsShowingLoss() const { return animFailGauge->GetNode().IsActiveSelf(); }

ui::View TimeGaugeView(float width) {
  return ui::Make<TimeGauge>([width](TimeGauge& gauge) {
    // At the default width the bar is 1100 - 119 = 981 wide, so the clock of 170 covers its first
    // 51 units.
    ui::View bar = theme::Bar(theme::kGreen, kBarHeight, "") | ui::Width(width - kClockSize * 0.7f) |
                   ui::Anchor(ui::kRight) | FIELD(gauge, imgGauge) | FIELD(gauge, txSeconds) | ui::Name("rectGauge") |
                   ui::With(ChunkView() | FIELD(gauge, animFailGauge) | ui::Name("rectFailGauge"));
    ui::View clock = ui::Icon("Item/Clock", kClockSize) | ui::Anchor(ui::kLeft) | ui::Plays(theme::Sway(8, 1));
    return ui::Stack(bar, clock) | ui::Width(width) | ui::HasClip(theme::Shake());
  });
}

}  // namespace zorvane
