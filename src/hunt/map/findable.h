// One placement on a map that can be found: what the hunt's objects and catch mode's have in common. Its node carries
// the touch shape, which stays upright; the picture is a child.
#pragma once

#include "engine/core/node.h"
#include "foundation/records/hunt_records.h"

namespace zorvane {

class Collider;
class HuntMap;
class Image;

class Findable : public Component {
 public:
  static constexpr const char* kTag = "FindObject";
  // Those under a world point, the likeliest first.
  static std::vector<Ref<Findable>> At(Vec2 world);

  int questID = 1;
  int id = 0;   // the kind of object
  int uid = 0;  // tells placements of one kind and quest apart
  Ref<Image> spriteRenderer;
  Ref<Collider> collider2D;

  PFindObject Identity() const { return {.uid = uid, .id = id, .questID = questID}; }
  bool IsVisible() const { return GetNode().IsActiveSelf(); }
  bool IsFound() const;

  // Called once by the map, in whose list it then stands. It may destroy the placement.
  void FirstInit(HuntMap& owner);
  // Records the find; false when it has been found before. Energy and feedback are the caller's.
  bool OnClickObject();
  // Shows it if it may be seen now. Never hides it.
  void OnReflashCondition();
  void SetCollider(bool touchable);
  // The farther away the camera, the more generous the touch shape.
  void FitColliderToZoom(float cameraSize);

  // A tool takes the object off its place: until it is put back it cannot be tapped, picked or shown by the map.
  void PickUp();
  void PutBack();
  bool IsCarried() const { return isCarried; }

 protected:
  // Whether it has a part to play in this visit.
  virtual bool BelongsOnMap() = 0;
  // Apart from being unfound.
  virtual bool MayShow() const = 0;
  // The find is in the records; announce and save it.
  virtual void OnFound() = 0;

  Ref<HuntMap> map;

 private:
  Vec2 home;
  Vec2 vecDefaultColliderSize;
  bool isTouch = false;  // found since it was last shown
  bool isCarried = false;
};

}  // namespace zorvane
