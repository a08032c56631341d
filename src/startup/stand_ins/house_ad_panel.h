// What the house ads look like: the banner, and the full-screen panel, behind which the game stands still.
#pragma once

#include "foundation/theme/theme.h"

namespace zorvane {

class HouseAdPanel : public Component {
 public:
  static constexpr float kCountdownSeconds = 5;

  void Update() override;
  void OnClickAd() { onClicked.Fire(); }
  void OnClickClose();

  Subject<> onClicked;
  Subject<bool /*isEarned*/> onClosed;

  bool isRewarded = false;
  Ref<Node> objCountdown;
  Ref<Gauge> countdownGauge;
  Ref<Text> txCountdown;
  Ref<Node> btAdDone;

 private:
  float secondsShown = 0;
  float gameTimeScale = 0;  // to go back to
};

ui::View HouseAdPanelView(int campaign, bool isRewarded);
ui::View HouseBannerView(int campaign, bool isTop, const ui::Command& click);

}  // namespace zorvane
