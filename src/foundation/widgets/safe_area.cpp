/*
 * Converts the margins around the device's safe area from pixels to canvas units, once on Awake,
 * and adds them to the padding of the node's box.
 */
#include "foundation/widgets/safe_area.h"

#include "engine/core/node.h"
#include "engine/draw/camera.h"
#include "platform/device.h"

namespace zorvane {

void SafeArea::Awake() {
  const ScreenArea screen = Device::Current().Screen();
  const ScreenArea safe = Device::Current().SafeArea();
  const float unitsPerPixel = kCanvasSize.y / screen.height;
  Insets& padding = GetNode().EditBox().padding;
  // Added rather than assigned, so padding that the box already has is kept.
  padding.left += safe.x * unitsPerPixel;
  padding.bottom += safe.y * unitsPerPixel;
  padding.right += (screen.width - safe.x - safe.width) * unitsPerPixel;
  padding.top += (screen.height - safe.y - safe.height) * unitsPerPixel;
}

}  // namespace zorvane
