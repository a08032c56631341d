// Keeps a scene's main interface clear of the banner and of the screen's unsafe edges. Put it on a node that fills its
// canvas: `| ui::Has<BannerAdsArea>`. While ads are removed the node keeps its layout.
#pragma once

#include "engine/core/component.h"
#include "platform/device.h"

namespace zorvane {

class BannerAdsArea : public Component {
 public:
  static constexpr int iBannerHeightPx = 55;  // density-independent
  static constexpr float fScreenReferenceResolutionY = 2880;

  // In canvas units, above the lower edge of the safe area.
  static float BannerSpace(const ScreenArea& screen, const ScreenArea& safeArea, float dpi);

  void Start() override;

 private:
  void MakeRoom();
};

}  // namespace zorvane
