/*
 * Builds a row of round plates with the same bobbing clip, each shifted by a further 0.15 so that
 * they do not hop together.
 */
#include "foundation/widgets/waiting_dots.h"

#include "foundation/theme/theme.h"

namespace zorvane {

ui::View WaitingDots() {
  constexpr int kDots = 3;
  const auto dot = [](int i) {
    return ui::Plate(
               {.color = theme::kGold, .radius = kRound, .outline = theme::kOutline, .outlineColor = theme::kInk}) |
           ui::Size(56) | ui::Plays(theme::Bob(14, 0.8f, -0.15f * i));
  };
  return ui::Row(ui::Repeat(kDots, dot)) | ui::Gap(32);
}

}  // namespace zorvane
