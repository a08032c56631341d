/*
 * Sets the margins of a node from the screen, the safe area and the pixel density, in one pass
 * shortly after the start.
 */
#include "startup/banner_ads_area.h"

#include "engine/core/node.h"
#include "platform/log.h"
#include "startup/ads_manager.h"

namespace zorvane {
namespace {

constexpr double kLayoutDelay = 0.03;
constexpr float kBaseDpi = 160;

// A screen without a system bar at the bottom gets some more room, to keep thumbs off the banner.
constexpr int kMostBarPixels = 2;
constexpr float kLeastSafeShare = 0.96f;
constexpr float kExtraRoom = 50;

}  // namespace

// On a screen 1440 pixels high at 320 dpi the banner takes 55 * 2 = 110 pixels, which is 220 of
// the 2880 units. If the safe area also reaches the bottom and is at least 1382.4 pixels high, the
// result is 270.
float BannerAdsArea::BannerSpace(const ScreenArea& screen, const ScreenArea& safeArea, float dpi) {
  const float banner = fScreenReferenceResolutionY * (dpi / kBaseDpi * iBannerHeightPx / screen.height);
  const bool reachesBottom = safeArea.y <= kMostBarPixels && safeArea.height >= kLeastSafeShare * screen.height;
  return banner + (reachesBottom ? kExtraRoom : 0);
}

// MakeRoom reads the size of the parent, so it has to wait until that has been laid out.
void BannerAdsArea::Start() {
  if (!AdsManager::IsAdsRemoved()) AfterReal(kLayoutDelay, [this] { MakeRoom(); });
}

void BannerAdsArea::MakeRoom() {
  const Device& device = Device::Current();
  const ScreenArea screen = device.Screen();
  const ScreenArea safe = device.SafeArea();
  const float unitsPerPixel = GetNode().Parent()->Size().y / screen.height;
  const float bannerSpace = BannerSpace(screen, safe, device.Dpi());
  // The safe area's y counts from the bottom. With a height of 2400, y at 60 and a safe height of
  // 2240, the top margin covers 100 pixels.
  GetNode().EditBox().margin = {.left = safe.x * unitsPerPixel,
                                .top = (screen.height - safe.y - safe.height) * unitsPerPixel,
                                .right = (screen.width - safe.x - safe.width) * unitsPerPixel,
                                .bottom = safe.y * unitsPerPixel + bannerSpace};
  LogDebug("Safe area {0} x {1} at {2}, {3}; banner space {4}", safe.width, safe.height, safe.x, safe.y, bannerSpace);
}

}  // namespace zorvane
