// Everything on the racing road besides the player's car. Each object moves by itself from the road's speed, and hides
// once it has left the screen, which frees it for its spawner.
#pragma once

#include <optional>
#include <vector>

#include "arcade/racing/road_rules.h"
#include "engine/physics/collider.h"
#include "engine/ui/view.h"

namespace zorvane {

class WR_MapManager;

class RoadObject : public Component {
 public:
  void FixedUpdate() override;
  void LateUpdate() override;

  Vec2 Position() const { return GetNode().position; }
  // In world units a second, over the last step.
  Vec2 Velocity() const;

  Ref<Node> art;  // trails the node by a part of a step, so that it moves smoothly

 protected:
  void PutInUse(WR_MapManager& road, Vec2 position);
  virtual void Step() = 0;

  void MoveDown(float speed);
  // As a car that drives at half the top speed: it falls behind a faster player and pulls away from a slower one.
  void DriveAlong();
  bool IsNew() const { return spawnTime < 1; }
  bool IsBeyond(float reach) const { return std::abs(Position().y) > reach; }

  Ref<WR_MapManager> mapManager;

 private:
  float spawnTime = 0;
  Vec2 previous;
};

// Traffic. At the check line a blue car gets out of the player's lane and a purple one moves toward it.
class WR_CarObject : public RoadObject {
 public:
  void InitData(WR_MapManager& road, int lane);
  bool IsLong() const { return eWRCarType == EWRCarType::Yellow2x; }

  EWRCarType eWRCarType = EWRCarType::Yellow;
  int currentLine = 1;  // the lane it drives in or moves to

 private:
  void Step() override;
  void MoveToLane();
  // Whether it had to.
  bool BackOffFromWall();
  void CheckLane();
  std::optional<int> WantedLane() const;
  int FreeNeighbourLane() const;
  bool LeavesALaneFreeIn(int lane) const;

  bool isEvent = false;  // it has just decided, and rests
  float fEventWaitTime = 0;
};

// A fuel can or a carrot. The player's car takes it.
class WR_ItemObject : public RoadObject {
 public:
  void InitData(WR_MapManager& road, Vec2 position, float fMoveWaitTime);
  bool IsFuel() const { return eItemType == EWRItemType::Fuel || eItemType == EWRItemType::BigFuel; }
  Routine MoveParabola(Vec2 target, float fDuration, float fHeight);

  EWRItemType eItemType = EWRItemType::Fuel;

 private:
  void Step() override;

  float moveWait = 0;
};

// Wembel's car: it lets the player catch up, throws carrots over the lanes and drives off.
class WR_WembelCar : public RoadObject {
 public:
  void LoadCarrots(EWRItemType type, Node& layer);
  void InitData(WR_MapManager& road, int lane);

  Ref<Animator> animBubble;
  int currentLine = 1;

 private:
  void Step() override;
  Routine CarrotCreate();
  void ThrowCarrot();
  ui::View CarrotView() const;

  std::vector<Ref<WR_ItemObject>> pointObjects;
  EWRItemType carrotType = EWRItemType::Point;
  bool isEvent = false;  // it has reached the check line
  bool isCarrot = false;
};

// The banana peel.
class WR_DamageObject : public RoadObject, public ContactListener {
 public:
  void InitData(WR_MapManager& road, Vec2 position) { PutInUse(road, position); }
  void OnTriggerEnter(Collider& other) override;

 private:
  void Step() override;
};

// A dump truck. It stands on the road and is a front wall.
class WR_ObstacleObject : public RoadObject {
 public:
  void InitData(WR_MapManager& road, int lane);

  EWRObstacleType eObstacleType = EWRObstacleType::V_DumpTruck;
  int currentLine = 1;  // the one that it stands in, though it may reach into the roadside

 private:
  void Step() override;
};

// A sign or cone that announces a truck. The player's car knocks it away unharmed.
class WR_PhysicsObstacle : public RoadObject, public ContactListener {
 public:
  static constexpr int kSign = 1;
  static constexpr int kCone = 2;
  static constexpr const char* kAnimNames[] = {"WR_PO_L", "WR_PO_R", "WR_PO_F"};

  void InitData(WR_MapManager& road, int lane);
  void OnTriggerEnter(Collider& other) override;

  int id = kCone;
  Ref<Animator> animObstacle;

 private:
  void Step() override;
};

ui::View TrafficCarView(EWRCarType type);
ui::View ItemView(EWRItemType type);
ui::View WembelCarView();
ui::View BananaView();
ui::View DumpTruckView(EWRObstacleType type);
ui::View MarkerView(int id);

}  // namespace zorvane
