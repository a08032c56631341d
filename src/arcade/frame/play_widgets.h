// What the screens of the arcade games show alike. Each widget places itself in a stack that fills the screen, and
// stores its texts in the fields that it is given.
#pragma once

#include <string>

#include "engine/ui/view.h"
#include "foundation/theme/palette.h"

namespace zorvane {

inline constexpr const char* kLifePicture = "Arcade/Life";
inline constexpr const char* kBonusLifePicture = "Arcade/BonusLife";

constexpr ShapeStyle InkOutlined(Color color, float radius = kRound) {
  return {.color = color, .radius = radius, .outline = theme::kOutline, .outlineColor = theme::kInk};
}

std::string RoundText(int round);

// The score at the top of the screen, under a tag with the round.
ui::View ScoreBoardView(const ui::FieldBinder& txScore, const ui::FieldBinder& txRound, Color color);

// A slanted band across the whole screen.
ui::View BandView(ui::View content, Color color, float height);
// A band that sweeps in whenever it is shown; at the end it calls its AnimEndEvent and hides. It starts hidden.
ui::View RoundBannerView(const ui::FieldBinder& txBanner, Sprite host, Color color);

}  // namespace zorvane
