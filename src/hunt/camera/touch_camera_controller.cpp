/*
 * Moves and sizes the main camera, either by the player's touches in Update or by a ForceMove
 * routine, which shuts Update out through isForceMoving. Drags set a velocity that Glide then
 * spends. Size changes go through SetSize, which also refreshes the bound. The new size is
 * announced separately: after a pinch has settled, or at the end of a forced move.
 */
#include "hunt/camera/touch_camera_controller.h"

#include <array>

#include "engine/anim/tween.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "foundation/list_extras.h"
#include "foundation/user_manager.h"
#include "hunt/camera/camera_bound.h"
#include "hunt/map/findable.h"
#include "platform/log.h"

namespace zorvane {
namespace {

// A pinch of 100 pixels changes the size by 1.
constexpr float zoomSpeed = 0.01f;        // of size for a pixel of pinch
constexpr float fStableThreshold = 0.2f;  // seconds without a pinch until the size is announced
constexpr double kPauseAfterMove = 0.1;

constexpr float kVelocityResponse = 25;  // how quickly a drag's speed follows the finger, per second
constexpr float kGlideFriction = 6;      // the rate at which a glide loses speed, per second
constexpr float kSlowestGlide = 0.3f;    // world units a second

constexpr std::array<CameraMoveType, 5> cameraMoveCurves{{
    {ECameraMoveType::ItemUse, Ease::InOut},
    {ECameraMoveType::MapOpen, Ease::InOut},
    {ECameraMoveType::NPCMove, Ease::Out},
    {ECameraMoveType::WembelUI, Ease::InOut},
    {ECameraMoveType::LuloShop, Ease::Out},
}};

}  // namespace

void TouchCameraController::Awake() {
  // The map goes on beside the picture in a wide window.
  Camera::Main().worldFillsWindow = true;
  Camera::Main().size = fZoomSizeDefault;
  User().OnFOStartCameraMove.Subscribe(this, [this](Vec2 position) { ShowStart(position); });
  User().OnFindObjectCameraMove.Subscribe(this, [this](Vec2 target, float zoom, ECameraMoveType type) {
    // Two routines must not write to the camera at once, so a new move replaces the running one.
    forceMoveCour.Stop();
    forceMoveCour = StartRoutine(ForceMove(target, zoom, type));
  });
}

void TouchCameraController::ShowStart(Vec2 position) {
  // Otherwise the rest of an earlier glide would carry the camera off the start position.
  velocity = {};
  Camera::Main().position = position;
  SetSize(fZoomSizeDefault);
  User().OnFOCameraSizeChanged.Fire(Camera::Main().size);
}

void TouchCameraController::Update() {
  if (isForceMoving) return;
  // The bound has grown narrower than the window, or the window wider.
  if (Camera::Main().size > FurthestZoom() + 0.01f) {
    // SetSize applies the limit itself, so passing the present size is enough.
    SetSize(Camera::Main().size);
    isSizeSettling = true;
  }
  const Input& input = Input::Current();
  if (input.Touches().size() == 1) {
    Drag(input.Touches().front());
  } else {
    // A second finger ends the drag. The finger left after a pinch does not resume it, because a
    // drag starts only from a touch's first phase.
    isDragging = false;
    if (!input.Touches().empty()) velocity = {};
    Glide();
  }
  if (input.PinchDelta() != 0 && !input.IsPointerOverUI()) Pinch(input.PinchDelta());
  SettleSize();
}

void TouchCameraController::Drag(const Touch& touch) {
  const Camera& camera = Camera::Main();
  if (touch.phase == TouchPhase::Began) {
    // A touch that begins on the interface or on a findable object never becomes a drag, however
    // far it moves.
    isDragging = !touch.beganOverUI && Findable::At(camera.ScreenToWorld(touch.position)).empty();
    velocity = {};
    return;
  }
  if (!isDragging) return;
  // The size is half the view's height, so this is world units per pixel: at size 12 on a screen
  // 1200 high, 50 pixels move the camera by 1. The minus keeps the map under the finger.
  const Vec2 step = -touch.delta * (2 * camera.size / camera.ScreenSize().y);
  MoveBy(step);
  // The last step moves the camera but leaves the velocity alone, so a finger that barely moves as
  // it lifts does not cancel the glide.
  if (touch.phase == TouchPhase::Ended) {
    isDragging = false;
  } else if (Time::Delta() > 0) {
    // The exponential makes the smoothing independent of the frame rate; at 60 frames a second
    // each frame covers about 34% of the difference.
    velocity = Lerp(velocity, step / Time::Delta(), 1 - std::exp(-kVelocityResponse * Time::Delta()));
  }
}

void TouchCameraController::Glide() {
  if (velocity.Length() < kSlowestGlide) return;
  MoveBy(velocity * Time::Delta());
  // A glide of 6 units a second falls to the cutoff of 0.3 in about half a second.
  velocity *= std::exp(-kGlideFriction * Time::Delta());
}

// Starts from what is seen, so that a drag beyond the bound does not have to be undone first.
void TouchCameraController::MoveBy(Vec2 world) { Camera::Main().position = Camera::Main().ViewPosition() + world; }

void TouchCameraController::Pinch(float pixels) {
  // A step of zero still takes over the position that is seen, before the size changes.
  MoveBy({});
  SetSize(std::clamp(Camera::Main().size - pixels * zoomSpeed, minZoom, FurthestZoom()));
  isSizeSettling = true;
  // Each pinch restarts the wait, so a long zoom is announced once, after it rests.
  fSizeStableTime = 0;
}

void TouchCameraController::SettleSize() {
  fSizeStableTime += Time::Delta();
  if (!isSizeSettling || fSizeStableTime < fStableThreshold) return;
  isSizeSettling = false;
  User().OnFOCameraSizeChanged.Fire(Camera::Main().size);
}

float TouchCameraController::FurthestZoom() const {
  const Camera& camera = Camera::Main();
  const Vec2 seen = camera.WorldOnScreen().Size();
  const float bound = findPictureCameraBoundReflash ? findPictureCameraBoundReflash->Bounds().Width() : 0;
  if (seen.x <= camera.ScreenSize().x + 1 || bound <= 0) return maxZoom;
  // The size at which the view is as wide as the bound: for a bound of 40 and a world area of 1600
  // by 1000 pixels, 40 * 1000 / 3200 = 12.5.
  return std::clamp(bound * seen.y / (2 * seen.x), minZoom, maxZoom);
}

void TouchCameraController::SetSize(float size) {
  Camera::Main().size = std::min(size, FurthestZoom());
  // Comes after the size, since the world height hidden by the interface depends on it.
  findPictureCameraBoundReflash->AdjustCameraBounds();
}

Routine TouchCameraController::ForceMove(Vec2 target, float zoom, ECameraMoveType type) {
  const CameraMoveType* move = FindBy(cameraMoveCurves, &CameraMoveType::eCameraMoveType, type);
  // Also clears the flag that a move stopped midway has left set, so a type without a curve leaves
  // the player in control.
  isForceMoving = move != nullptr;
  if (!move) {
    LogError("{0}에 해당하는 애니메이션 커브가 없습니다.", type);
    co_return;
  }
  isDragging = false;
  velocity = {};
  const Vec2 start = Camera::Main().ViewPosition();
  const float startSize = Camera::Main().size;
  // A negative zoom keeps the present size.
  const float endSize = zoom < 0 ? startSize : std::min(zoom, maxZoom);
  const std::function<void(float)> step = [=, this](float progress) {
    Camera::Main().position = Lerp(start, target, progress);
    SetSize(Lerp(startSize, endSize, progress));
  };
  co_await Tween(move->fCameraMoveSecond, step, move->cameraMoveCurve);
  // Listeners hear of the arrival first; the player's fingers stay locked out for the pause that
  // follows.
  User().OnFindObjectCameraMoveDone.Fire();
  co_await Seconds(kPauseAfterMove);
  isForceMoving = false;
  User().OnFOCameraSizeChanged.Fire(Camera::Main().size);
}

}  // namespace zorvane
