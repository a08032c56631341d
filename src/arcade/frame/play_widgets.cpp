/*
 * Builds the score board, the slanted band and the round banner. The banner is a band with a clip
 * that Fleeting hides at its end.
 */
#include "arcade/frame/play_widgets.h"

#include "arcade/frame/effects.h"
#include "foundation/theme/theme.h"
#include "platform/format.h"

namespace zorvane {

std::string RoundText(int round) { return Format("{0}ROUND", round); }

ui::View ScoreBoardView(const ui::FieldBinder& txScore, const ui::FieldBinder& txRound, Color color) {
  return ui::Stack(ui::Label("", theme::kLabel.Sized(112)) | ui::At(0, -12) | txScore,
                   theme::Tag("", color) | ui::Scale(1.15f) | ui::Pin(ui::kTop) | txRound) |
         ui::Size(700, 180) | ui::Background(InkOutlined(theme::kCream, 60)) | ui::Anchor(ui::kTop) | ui::Margin(70);
}

ui::View BandView(ui::View content, Color color, float height) {
  const ShapeStyle band{.color = color, .bottom = theme::Darker(color), .outline = 14, .outlineColor = theme::kGold};
  return ui::Stack(content) | ui::Size(1800, height) | ui::Rotate(4) | ui::Background(band);
}

ui::View RoundBannerView(const ui::FieldBinder& txBanner, Sprite host, Color color) {
  constexpr float kSeconds = 1.4f;
  Clip sweep("Sweep");
  // The band unfolds in 0.15 seconds and folds up from 1.25 to 1.4. The words arrive from the
  // right by 0.35, drift slowly from 30 to -30 until 1.1, then leave to the left.
  sweep.ScaleY({{0, 0}, {0.15, 1, Ease::Out}, {kSeconds - 0.15, 1}, {kSeconds, 0, Ease::In}});
  sweep.On("words").X({{0, 1400}, {0.35, 30, Ease::Out}, {kSeconds - 0.3, -30}, {kSeconds, -1400, Ease::In}});
  sweep.Event(kSeconds, "OnAnimEnd");
  ui::View words = ui::Row(ui::Icon(host, 420), ui::Label("", theme::kOutlined.Sized(190)) | txBanner);
  // The name must match the one in sweep.On, or the words would not move with the band.
  return BandView(std::move(words) | ui::Gap(40) | ui::Name("words"), color, 330) | Fleeting(sweep);
}

}  // namespace zorvane
