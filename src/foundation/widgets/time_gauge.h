// The time limit of a quick game: a bar that runs down, and from which a mistake breaks a chunk. Its game ticks it.
#pragma once

#include "engine/ui/view.h"
#include "foundation/theme/meters.h"

namespace zorvane {

class TimeGauge : public Component {
 public:
  // Fills it. During the grace the bar stays full.
  void Reset(float limitSeconds, float graceSeconds = 0);
  void Tick(float seconds);
  void Deduct(float seconds);

  bool IsOut() const { return fGameTime <= 0; }
  float Remaining() const { return fGameTime; }
  // Whether the chunk of the last deduction is still falling.
  bool IsShowingLoss() const;

  Ref<Gauge> imgGauge;
  Ref<Text> txSeconds;
  Ref<Animator> animFailGauge;

 private:
  float limit = 1;
  float fGameTime = 0;
};

ui::View TimeGaugeView(float width = 1100);

}  // namespace zorvane
