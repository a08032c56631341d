/*
 * Lowers the bottom corners of the map's bound by the world height that uiImage covers, and hands
 * the result to the camera as its confiner. The given points stay unchanged, so repeated
 * adjustments never add up.
 */
#include "hunt/camera/camera_bound.h"

#include "engine/draw/camera.h"
#include "foundation/user_manager.h"

namespace zorvane {
namespace {

// The map has to list its corners in this order, bottom left third and bottom right fourth.
constexpr std::size_t kBottomLeft = 2;
constexpr std::size_t kBottomRight = 3;
constexpr float kNoticeableChange = 0.01f;

}  // namespace

void FindPictureCameraBoundReflash::Awake() {
  User().OnFOCameraChanged.Subscribe(this, [this](const std::vector<Vec2>& bound) {
    originalColliderPoints = bound;
    AdjustCameraBounds();
  });
  User().OnFOCameraChangedSimple.Subscribe(this, [this] { AdjustCameraBounds(); });
}

void FindPictureCameraBoundReflash::LateUpdate() {
  // Compared with the height last applied, so tiny changes do not set the confiner anew each
  // frame.
  if (std::abs(HiddenWorldHeight() - loweredBy) > kNoticeableChange) AdjustCameraBounds();
}

float FindPictureCameraBoundReflash::HiddenWorldHeight() const {
  return uiImage ? uiImage->WorldRect().max.y - Camera::Main().View().min.y : 0;
}

Rect FindPictureCameraBoundReflash::Bounds() const {
  if (originalColliderPoints.empty()) return {};
  // Grown from the first corner, since an empty rectangle would draw the origin in.
  Rect bounds{originalColliderPoints[0], originalColliderPoints[0]};
  for (const Vec2 corner : originalColliderPoints) bounds = bounds.Including(corner);
  return bounds;
}

void FindPictureCameraBoundReflash::AdjustCameraBounds() {
  loweredBy = HiddenWorldHeight();
  std::vector<Vec2> bound = originalColliderPoints;
  if (bound.size() > kBottomRight) {
    bound[kBottomLeft].y -= loweredBy;
    bound[kBottomRight].y -= loweredBy;
  }
  Camera::Main().SetConfiner(std::move(bound));
}

}  // namespace zorvane
