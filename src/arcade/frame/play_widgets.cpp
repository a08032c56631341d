#include "arcade/frame/play_widgets.h"

#include "foundation/theme/theme.h"
#include "foundation/widgets/anim_end_event.h"

namespace zorvane {

ui::View ScoreBoardView(const ui::FieldBinder& txScore, const ui::FieldBinder& txRound, Color color) {
  constexpr ShapeStyle kBoard{
      .color = theme::kCream, .radius = 60, .outline = theme::kOutline, .outlineColor = theme::kInk};
  return ui::Stack(ui::Label("", theme::kLabel.Sized(112)) | ui::At(0, -12) | txScore,
                   theme::Tag("", color) | ui::Scale(1.15f) | ui::Pin(ui::kTop) | txRound) |
         ui::Size(700, 180) | ui::Background(kBoard) | ui::Anchor(ui::kTop) | ui::Margin(70);
}

ui::View RoundBannerView(const ui::FieldBinder& txBanner, Sprite host, Color color) {
  constexpr float kSeconds = 1.4f;
  Clip sweep("Sweep");
  sweep.ScaleY({{0, 0}, {0.15, 1, Ease::Out}, {kSeconds - 0.15, 1}, {kSeconds, 0, Ease::In}});
  sweep.On("words").X({{0, 1400}, {0.35, 30, Ease::Out}, {kSeconds - 0.3, -30}, {kSeconds, -1400, Ease::In}});
  sweep.Event(kSeconds, "OnAnimEnd");
  const ShapeStyle band{.color = color, .bottom = theme::Darker(color), .outline = 14, .outlineColor = theme::kGold};
  ui::View words = ui::Row(ui::Icon(host, 420), ui::Label("", theme::kOutlined.Sized(190)) | txBanner);
  return ui::Stack(ui::Plate(band) | ui::Size(1800, 330), std::move(words) | ui::Gap(40) | ui::Name("words")) |
         ui::Rotate(4) | ui::Plays(sweep) | ui::Has<AnimEndEvent> | ui::Hidden;
}

}  // namespace zorvane
