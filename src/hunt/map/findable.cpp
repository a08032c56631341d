/*
 * Takes a placement through being shown, found, carried off and put back. FirstInit must come
 * first, as it stores the map and the resting position and size that the other methods use. A tap
 * is recorded by the map before the subclass announces it.
 */
#include "hunt/map/findable.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "hunt/map/hunt_map.h"
#include "platform/log.h"

namespace zorvane {
namespace {

constexpr float kLargestPlainZoom = 10;
constexpr float kTouchGrowthPerZoom = 0.1f;

}  // namespace

std::vector<Ref<Findable>> Findable::At(Vec2 world) {
  std::vector<Ref<Findable>> hits;
  for (const Ref<Collider>& collider : physics::CollidersAt(world)) {
    Findable* findable = collider->GetNode().Get<Findable>();
    if (findable && collider->Tag() == kTag) hits.emplace_back(findable);
  }
  return hits;
}

bool Findable::IsFound() const { return map->IsFindObject(questID, id, uid); }

void Findable::FirstInit(HuntMap& owner) {
  map = owner;
  home = GetNode().position;
  vecDefaultColliderSize = collider2D->size;
  if (!BelongsOnMap()) GetNode().Destroy();
}

bool Findable::OnClickObject() {
  // Stops a second tap before the map is asked again; OnReflashCondition and PickUp clear the
  // flag.
  if (isTouch) return false;
  if (!map->AddFindUID(*this)) {
    LogInfo("이미 찾은 숨은그림임! ID : {0} / uid: {1}", id, uid);
    return false;
  }
  isTouch = true;
  OnFound();
  return true;
}

void Findable::OnReflashCondition() {
  if (IsVisible() || isCarried || !MayShow() || IsFound()) return;
  isTouch = false;
  Show();
}

void Findable::SetCollider(bool touchable) { collider2D->SetEnabled(touchable); }

void Findable::FitColliderToZoom(float cameraSize) {
  // At a camera size of 15 the shape is 1.5 times its first size, and up to 10 it is unchanged.
  // Starting from the stored size keeps repeated calls from adding up.
  collider2D->size = vecDefaultColliderSize * (1 + std::max(cameraSize - kLargestPlainZoom, 0.f) * kTouchGrowthPerZoom);
}

void Findable::PickUp() {
  isCarried = true;
  isTouch = false;
  SetCollider(false);
  Hide();
}

// A repeat quest asks for the same placement again, so it has to be where it was.
void Findable::PutBack() {
  // The object stays hidden here; OnReflashCondition can show it again now that it is no longer
  // carried.
  isCarried = false;
  GetNode().position = home;
  GetNode().scale = {1, 1};
  SetCollider(true);
}

}  // namespace zorvane
