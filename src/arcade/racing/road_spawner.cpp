#include "arcade/racing/road_spawner.h"

#include "arcade/frame/album_bonus.h"
#include "arcade/frame/effects.h"
#include "arcade/frame/node_pool.h"
#include "arcade/racing/wembel_run_manager.h"
#include "arcade/racing/wr_map_manager.h"
#include "engine/core/random.h"
#include "foundation/json_manager.h"
#include "platform/log.h"

namespace zorvane {
namespace {

constexpr Clearance kRoomToSpawn{4, 7};
constexpr Clearance kNearTheTop{7, 9};
constexpr int kStockOfEachCar = 6;
constexpr int kAttemptsPerBurst = 5;
constexpr float kRetrySeconds = 0.25f;
constexpr float kSlowestTrafficSpeed = 0.4f * kMaxSpeed;

constexpr float kSlowestBonusDisplaySpeed = 100;
constexpr float kBlockerPassedY = 1;
constexpr int kBlockerWaits = 20;
constexpr float kBlockerWaitSeconds = 0.1f;

constexpr int kLastTruckCount = 6;  // of the chunk run: later, a truck could meet the next transition
constexpr int kMarkerCount = 7;
constexpr float kMarkerGapMetres = 10;

int MarkerAt(int place) { return place == 0 ? WR_PhysicsObstacle::kSign : WR_PhysicsObstacle::kCone; }

float Percent() { return Random::Range(0.f, 100.f); }

}  // namespace

void RoadSpawner::Awake() {
  itemLayer->Add(ItemView(EWRItemType::Fuel) | FIELD(*this, fuelInsObject));
  itemLayer->Add(ItemView(EWRItemType::BigFuel) | FIELD(*this, bigfuelInsObject));
  markerLayer->Add(BananaView() | FIELD(*this, damageObject));
  itemLayer->Add(WembelCarView() | FIELD(*this, wembelCar));
  wembelCar->LoadCarrots(HasAlbumBonus(AlbumBonus::RacingGoldCarrots) ? EWRItemType::PlusPoint : EWRItemType::Point,
                         *itemLayer);
  StockPools();
}

void RoadSpawner::StockPools() {
  using enum EWRCarType;
  using enum EWRObstacleType;
  for (const EWRCarType type : {Blue, Purple, Yellow, Yellow2x}) {
    Stock(objCarInses, *vehicleLayer, kStockOfEachCar, [=] { return TrafficCarView(type); });
  }
  for (const EWRObstacleType type : {H_DumpTruck, V_DumpTruck, M_DumpTruck}) {
    Stock(obstacleObjects, *vehicleLayer, 1, [=] { return DumpTruckView(type); });
  }
  for (int place = 0; place < kMarkerCount; ++place) {
    Stock(objphysicsObstaclesInses, *markerLayer, 1, [=] { return MarkerView(MarkerAt(place)); });
  }
}

void RoadSpawner::Begin() {
  const WR_ConstValue& values = FirstRow<WR_ConstValue>();
  StartRoutine(SpawnCarCoro());
  StartRoutine(FuelSpawn(fuelInsObject, values.FuelMinMeter, values.FuelMaxMeter));
  StartRoutine(FuelSpawn(bigfuelInsObject, values.BigFuelMinMeter, values.BigFuelMaxMeter));
  StartRoutine(WembelCarScoreSpawn());
  StartRoutine(BananaSpawn());
  StartRoutine(ObstacleSpawn());
}

void RoadSpawner::Update() {
  if (!mapManager->wembelRunManager->isGame) StopAllRoutines();
}

Wait RoadSpawner::UntilDistance(float metres) const {
  return Until([this, metres] { return mapManager->fDistance >= metres; });
}

Wait RoadSpawner::UntilGone(Ref<RoadObject> object) const {
  return Until([object] { return !IsInUse(*object); });
}

// --- Lanes ---

int RoadSpawner::RandomLane() const { return Random::Pick(mapManager->run.GetCarLine(false)); }

bool RoadSpawner::IsTrafficNear(int lane, float y, Clearance clearance) const {
  return std::any_of(objCarInses.begin(), objCarInses.end(), [&](const Ref<WR_CarObject>& car) {
    return IsInUse(*car) && car->currentLine == lane && std::abs(car->Position().y - y) < clearance.For(*car);
  });
}

std::vector<int> RoadSpawner::OpenLanes() const {
  std::vector<int> lanes = mapManager->run.GetCarLine(false);
  std::erase_if(lanes, [this](int lane) {
    const bool hasBonusCar = lane == wembelSpawnLine || (IsInUse(*wembelCar) && wembelCar->currentLine == lane);
    return hasBonusCar || IsTrafficNear(lane, road::kSpawnY, kRoomToSpawn);
  });
  return lanes;
}

bool RoadSpawner::HasRoomToDodge() const {
  std::vector<int> existLines;
  for (const Ref<WR_CarObject>& car : objCarInses) {
    if (IsInUse(*car) && car->Position().y >= road::kSpawnY - kNearTheTop.For(*car))
      AddUnique(existLines, car->currentLine);
  }
  return existLines.size() + 1 < mapManager->run.GetCarLine(true).size();
}

// --- Traffic ---

Routine RoadSpawner::SpawnCarCoro() {
  while (true) {
    const WR_CarSpawnData& band = mapManager->bands.traffic;
    co_await Seconds(Random::Range(band.MinSpawnSecond, band.MaxSpawnSecond));
    bool placed = false;
    for (int attempt = 0; attempt < kAttemptsPerBurst && !placed; ++attempt) {
      placed = SpawnCar();
      co_await Seconds(kRetrySeconds);
    }
  }
}

bool RoadSpawner::SpawnCar() {
  if (mapManager->fCurrentSpeed < kSlowestTrafficSpeed) return false;
  std::vector<int> lanes = OpenLanes();
  std::erase(lanes, obstacleSpawnLine);
  if (lanes.empty() || !HasRoomToDodge()) return false;

  const int lane = Random::Pick(lanes);
  PlaceCar(CarTypeFor(Percent(), mapManager->bands.traffic), lane);
  return true;
}

WR_CarObject& RoadSpawner::PlaceCar(EWRCarType type, int lane) {
  WR_CarObject& car = TakeFree(
      objCarInses, *vehicleLayer, [=](const WR_CarObject& free) { return free.eWRCarType == type; },
      [=] { return TrafficCarView(type); });
  car.InitData(*mapManager, lane);
  return car;
}

// --- Fuel, the bonus car and the banana. Distances add up, so one that is held back does not delay the next. ---

Routine RoadSpawner::FuelSpawn(Ref<WR_ItemObject> can, float minMetres, float maxMetres) {
  const Ref<WR_ItemObject> otherCan = can == fuelInsObject ? bigfuelInsObject : fuelInsObject;
  for (float due = 0;;) {
    due += Random::Range(minMetres, maxMetres);
    co_await UntilDistance(due);
    co_await UntilGone(can);
    co_await UntilGone(otherCan);
    can->InitData(*mapManager, road::SpawnPoint(RandomLane()), 0);
  }
}

Ref<WR_CarObject> RoadSpawner::BlockerIn(int lane) const {
  for (const Ref<WR_CarObject>& car : objCarInses) {
    if (IsInUse(*car) && car->currentLine == lane && car->Position().y > kBlockerPassedY) return car;
  }
  return nullptr;
}

Routine RoadSpawner::WembelCarScoreSpawn() {
  const Wait ready =
      Until([this] { return !IsInUse(*wembelCar) && mapManager->fDisplaySpeed() > kSlowestBonusDisplaySpeed; });
  for (float due = 0;;) {
    due += FirstRow<WR_ConstValue>().WembelMeter;
    co_await UntilDistance(due);
    co_await ready;

    // Turning the chunk run back keeps the road as it is while the carrots fly.
    wembelSpawnLine = RandomLane();
    mapManager->run.dupliCount = ChunkRun::kFirstSettledCount;
    for (int wait = 0; wait < kBlockerWaits && BlockerIn(wembelSpawnLine); ++wait)
      co_await Seconds(kBlockerWaitSeconds);
    if (BlockerIn(wembelSpawnLine)) continue;

    mapManager->run.dupliCount = ChunkRun::kFirstSettledCount + 1;
    wembelCar->InitData(*mapManager, std::exchange(wembelSpawnLine, road::kNoLane));
    Replay(*objBounsGuide);
  }
}

Routine RoadSpawner::BananaSpawn() {
  const WR_ConstValue& values = FirstRow<WR_ConstValue>();
  for (float due = 0;;) {
    co_await NextFrame();
    due += Random::Range(values.BananaMinMeter, values.BananaMaxMeter);
    co_await UntilDistance(due);
    co_await UntilGone(damageObject);
    if (mapManager->run.iLastMapID == kNarrowRoad) continue;

    const std::vector<int> lanes = mapManager->run.GetCarLine(false);
    const float x = Random::Range(road::LaneX(lanes.front()), road::LaneX(lanes.back()));
    damageObject->InitData(*mapManager, {x, road::kSpawnY});
  }
}

// --- Dump trucks ---

// The two that stand across the road keep to its outer lanes.
std::vector<int> RoadSpawner::GetObstacleSpawn(EWRObstacleType type) const {
  std::vector<int> lanes = OpenLanes();
  if (lanes.empty()) LogWarning("No available lines for obstacle spawn.");
  if (type == EWRObstacleType::V_DumpTruck) return lanes;
  const std::vector<int> all = mapManager->run.GetCarLine(true);
  std::erase_if(lanes, [&](int lane) { return lane != all.front() && lane != all.back(); });
  return lanes;
}

Routine RoadSpawner::ObstacleSpawn() {
  const ChunkRun& run = mapManager->run;
  const WR_ObstacleData& band = mapManager->bands.trucks;
  const Wait roadIsSettled =
      Until([&run] { return run.dupliCount >= ChunkRun::kFirstSettledCount && run.dupliCount <= kLastTruckCount; });
  for (float last = 0;;) {
    obstacleSpawnLine = road::kNoLane;
    co_await NextFrame();
    const float gap = Random::Range(band.MinSpawnSecond, band.MaxSpawnSecond);
    co_await UntilDistance(last + gap);
    co_await roadIsSettled;
    if (run.iLastMapID == kNarrowRoad) {
      last += band.MinSpawnSecond / 2;
      continue;
    }

    const EWRObstacleType type = ObstacleTypeFor(Percent(), band);
    std::vector<int> lanes;
    while (lanes.empty()) {
      lanes = GetObstacleSpawn(type);
      co_await Seconds(kRetrySeconds);
    }
    obstacleSpawnLine = lanes.size() == 2 ? Random::Pick(lanes) : lanes.front();
    if (!HasRoomToDodge()) continue;
    co_await LayMarkersAndTruck(type, obstacleSpawnLine);
    last += gap;
  }
}

Routine RoadSpawner::LayMarkersAndTruck(EWRObstacleType type, int lane) {
  for (int i = 0; i < kMarkerCount; ++i) {
    const int id = MarkerAt(i);
    TakeFree(
        objphysicsObstaclesInses, *markerLayer, [=](const WR_PhysicsObstacle& free) { return free.id == id; },
        [=] { return MarkerView(id); })
        .InitData(*mapManager, lane);
    co_await UntilDistance(mapManager->fDistance + kMarkerGapMetres);
  }
  TakeFree(
      obstacleObjects, *vehicleLayer, [=](const WR_ObstacleObject& free) { return free.eObstacleType == type; },
      [=] { return DumpTruckView(type); })
      .InitData(*mapManager, lane);
}

}  // namespace zorvane
