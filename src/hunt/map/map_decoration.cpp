/*
 * Poses each moving picture from the clock and switches pictures on or off by comparing the bounds
 * stored in Add with an enlarged view. LateUpdate culls first, so that only active nodes are
 * moved.
 */
#include "hunt/map/map_decoration.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/draw/camera.h"

namespace zorvane {

void MapDecoration::Add(Node& picture, const MapMotion& motion) {
  // The bounds are measured once, so the picture must already have its final place, size and
  // rotation.
  listChildren.push_back({picture, motion, picture.WorldRect()});
}

void MapDecoration::LateUpdate() {
  Cull();
  for (const Moving& moving : listChildren) {
    if (moving.node && moving.node->IsActiveInWorld()) Move(*moving.node, moving.motion);
  }
}

void MapDecoration::Cull() {
  const Rect view = Camera::Main().View();
  // After a jump or a flick of the camera nothing may wait for its turn.
  const bool outrun = !boundsCamera.Contains(view.min) || !boundsCamera.Contains(view.max);
  if (outrun || nextToCull >= listChildren.size()) {
    boundsCamera = Rect::Around(view.Centre(), view.Size() * fExpandSize);
    nextToCull = 0;
  }
  // With 120 pictures a round takes three frames, of 50, 50 and 20, all against the same
  // boundsCamera. A view that has left those bounds checks the whole list at once.
  const std::size_t end = outrun ? listChildren.size() : std::min(nextToCull + iObjectsPerFrame, listChildren.size());
  for (; nextToCull < end; ++nextToCull) {
    const Moving& moving = listChildren[nextToCull];
    if (moving.node) moving.node->SetActive(moving.bounds.Overlaps(boundsCamera));
  }
}

void MapDecoration::Move(Node& node, const MapMotion& motion) {
  // The remainder is taken in double, so a long running time does not make the motion coarse.
  const float turn = static_cast<float>(std::fmod(Time::Now() / motion.period + motion.phase, 1.0));
  const float swing = motion.amount * std::sin(2 * kPi * turn);
  switch (motion.kind) {
    case MapMotion::Kind::None:
      break;
    case MapMotion::Kind::Bob:
      node.pose.offset.y = swing;
      break;
    case MapMotion::Kind::Drift:
      node.pose.offset.x = swing;
      break;
    case MapMotion::Kind::Sway:
      // The node turns about its middle; the offset keeps its foot in place.
      node.pose.rotation = swing;
      // For a half height of 2 and a swing of 30 degrees the offset is about (-1, -0.27), which
      // brings the turned foot back to (0, -2).
      node.pose.offset = (Vec2::FromAngle(90 + swing) - Vec2{0, 1}) * (node.GetBox().size.y / 2);
      break;
    case MapMotion::Kind::Spin:
      node.pose.rotation = -360 * turn;
      break;
  }
}

}  // namespace zorvane
