// Lets the player look around a map. The map stays under a dragging finger and glides on after a flick; two fingers or
// the wheel zoom. Other parts of the game borrow the camera for a short move through OnFindObjectCameraMove.
#pragma once

#include "engine/anim/ease.h"
#include "engine/core/component.h"
#include "engine/math.h"
#include "foundation/enums.h"

namespace zorvane {

class FindPictureCameraBoundReflash;
struct Touch;

// How one kind of forced move runs.
struct CameraMoveType {
  ECameraMoveType eCameraMoveType{};
  Ease cameraMoveCurve = Ease::InOut;
  float fCameraMoveSecond = 0.6f;
};

class TouchCameraController : public Component {
 public:
  static constexpr float minZoom = 8;
  static constexpr float maxZoom = 15;
  static constexpr float fZoomSizeDefault = 12;

  Ref<FindPictureCameraBoundReflash> findPictureCameraBoundReflash;

  // While this holds, the player's fingers do not move the camera.
  bool IsForceMoving() const { return isForceMoving; }
  // The furthest that the player may zoom out: maxZoom, but in a window wider than the picture no further than the
  // map's bound fills the window's width, nor nearer than minZoom.
  float FurthestZoom() const;

  void Awake() override;
  void Update() override;

 private:
  void ShowStart(Vec2 position);
  void Drag(const Touch& touch);
  void Glide();
  void Pinch(float pixels);
  void SettleSize();
  void MoveBy(Vec2 world);
  void SetSize(float size);
  Routine ForceMove(Vec2 target, float zoom, ECameraMoveType type);

  bool isDragging = false;
  bool isForceMoving = false;
  Vec2 velocity;  // of the camera, in world units a second
  Handle forceMoveCour;
  bool isSizeSettling = false;
  float fSizeStableTime = 0;
};

}  // namespace zorvane
