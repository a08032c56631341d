// Puts things on the racing road. Six routines run side by side from the start of the race: traffic comes on a timer,
// and the two fuel cans, the bonus car, the banana and the dump trucks by metres driven. Traffic and trucks come, and
// traffic changes lanes, only while that leaves the player a free lane.
//
// All traffic keeps one pace, so a car stays level with the cars that are level with it when it comes. Traffic drives
// on into road not yet seen, where any lane but the two middle ones may end; so beside any car one of those two stays
// free. A truck stands on the road and passes every car on the screen, beside road that is there already.
#pragma once

#include <vector>

#include "arcade/racing/road_layout.h"
#include "arcade/racing/road_objects.h"

namespace zorvane {

// How far a traffic car has to be away, for a short and for a long one.
struct Clearance {
  float ofCar;
  float ofBus;

  float For(const WR_CarObject& car) const { return car.IsLong() ? ofBus : ofCar; }
};

class RoadSpawner : public Component {
 public:
  void Awake() override;
  void Update() override;
  void Begin();

  // Whether a car was placed.
  bool SpawnCar();
  WR_CarObject& PlaceCar(EWRCarType type, int lane);
  bool IsTrafficNear(int lane, float y, Clearance clearance) const;
  // Whether every stretch of road as long as the player's car that reaches between `low` and `high` would still have
  // one of `open` without traffic or a truck, were `lane` taken there too. A car that changes lanes is `moving`, and
  // what it leaves counts as free.
  bool KeepsALaneFree(int lane, float low, float high, const std::vector<int>& open,
                      const WR_CarObject* moving = nullptr) const;

  Ref<WR_MapManager> mapManager;
  Ref<Node> markerLayer;
  Ref<Node> itemLayer;
  Ref<Node> vehicleLayer;
  Ref<Node> objBounsGuide;

  std::vector<Ref<WR_CarObject>> objCarInses;
  Ref<WR_ItemObject> fuelInsObject;
  Ref<WR_ItemObject> bigfuelInsObject;
  Ref<WR_WembelCar> wembelCar;
  Ref<WR_DamageObject> damageObject;
  std::vector<Ref<WR_ObstacleObject>> obstacleObjects;

 private:
  void StockPools();
  Routine SpawnCarCoro();
  Routine FuelSpawn(Ref<WR_ItemObject> can, float minMetres, float maxMetres);
  Routine WembelCarScoreSpawn();
  Routine BananaSpawn();
  Routine ObstacleSpawn();
  Routine LayMarkersAndTruck(EWRObstacleType type, int lane);

  Wait UntilDistance(float metres) const;
  Wait UntilGone(Ref<RoadObject> object) const;
  int RandomLane() const;
  // The lanes whose spawn point is clear of traffic and of the bonus car.
  std::vector<int> OpenLanes() const;
  std::vector<int> GetObstacleSpawn(EWRObstacleType type) const;
  bool TruckLeavesALaneFree(int lane) const;
  Ref<WR_CarObject> BlockerIn(int lane) const;

  std::vector<Ref<WR_PhysicsObstacle>> objphysicsObstaclesInses;
  // Lanes kept from new traffic while the bonus car or a truck is on its way.
  int wembelSpawnLine = road::kNoLane;
  int obstacleSpawnLine = road::kNoLane;
};

}  // namespace zorvane
