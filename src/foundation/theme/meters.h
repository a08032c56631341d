// Widgets that show an amount: the currency pill and the gauge.
#pragma once

#include "engine/ui/view.h"
#include "foundation/theme/caption.h"
#include "foundation/theme/palette.h"

namespace zorvane {

// A rounded bar that fills from the left. `color` is the fill.
class Gauge : public Graphic {
 public:
  void Draw(Painter& painter, const Rect& rect) const override;
  // Fills it to `value` out of `total`; a total of 0 leaves it empty.
  void SetProgress(double value, double total);

  float fillAmount = 0;
  int segments = 0;  // faint dividers
};

namespace theme {

// With a caption (even "") it has a Text in its middle. Give it a width, FillX or Grow.
ui::View Bar(Color color = kGreen, float height = 70, Caption caption = {});

// An amount behind its overhanging icon. With a command it has a plus, and the whole pill is the button.
ui::View Pill(Sprite icon, Caption amount = "0", const ui::Command& plus = {}, float width = 360);

}  // namespace theme
}  // namespace zorvane
