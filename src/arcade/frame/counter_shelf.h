// The dark bar across the top of a popup on which its counters lie, so that they do not mingle with the game's own.
#pragma once

#include "foundation/theme/theme.h"

namespace zorvane {

inline ui::View CounterShelfView(ui::View row) {
  return std::move(row) | ui::Gap(theme::kGap) | ui::FillX | ui::Height(220) | ui::Anchor(ui::kTop) |
         ui::Background({theme::kShade.WithAlpha(1)});
}

}  // namespace zorvane
