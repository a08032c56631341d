/*
 * Decides when things enter the road and in which lane. `Awake` builds the single objects and
 * stocks the pools; `Begin` then starts the routines, which wait on the map manager's distance,
 * speed and chunk run, choose a lane, and place an object with its `InitData`. The routines share
 * the car pool and two reserved lanes, `wembelSpawnLine` and `obstacleSpawnLine`, by which the
 * bonus car and the trucks keep new traffic out before they appear. `KeepsALaneFree` is the common
 * test that the player can still get through.
 */
#include "arcade/racing/road_spawner.h"

#include "arcade/frame/album_bonus.h"
#include "arcade/frame/effects.h"
#include "arcade/frame/node_pool.h"
#include "arcade/racing/wembel_run_manager.h"
#include "arcade/racing/wr_map_manager.h"
#include "arcade/racing/wr_player_manager.h"
#include "engine/core/random.h"
#include "foundation/json_manager.h"
#include "platform/log.h"

namespace zorvane {
namespace {

// The first figure is for short cars, the second for long ones.
constexpr Clearance kRoomToSpawn{4, 7};
// Of a stretch of road that is taken, for the steps in which things move apart.
constexpr float kTakenMargin = 0.2f;
// Keep it small against the margin: a blocked stretch shorter than a step could fall between two
// samples.
constexpr float kStretchStep = 0.05f;
// The lengths of the longest colliders in the car and truck views; they have to follow if those
// change.
constexpr float kLongestCar = 4.3f;
constexpr float kLongestTruck = 4.2f;
constexpr int kStockOfEachCar = 6;
constexpr int kAttemptsPerBurst = 5;
constexpr float kRetrySeconds = 0.25f;
// 16 units a second, or 80 km/h on the dial.
constexpr float kSlowestTrafficSpeed = 0.4f * kMaxSpeed;

// As shown on the dial, unlike the traffic limit above: 100 is 20 units a second.
constexpr float kSlowestBonusDisplaySpeed = 100;
constexpr float kBlockerPassedY = 1;
// With the pause below, up to two seconds of waiting.
constexpr int kBlockerWaits = 20;
constexpr float kBlockerWaitSeconds = 0.1f;

constexpr int kLastTruckCount = 6;  // of the chunk run: later, a truck could meet the next transition
constexpr int kMarkerCount = 7;
constexpr float kMarkerGapMetres = 10;

// The first marker is the sign and the six after it are cones.
int MarkerAt(int place) { return place == 0 ? WR_PhysicsObstacle::kSign : WR_PhysicsObstacle::kCone; }

float Percent() { return Random::Range(0.f, 100.f); }

}  // namespace

void RoadSpawner::Awake() {
  // There is one of each can, one banana and one bonus car, used again and again, so their
  // routines wait until the last one is gone.
  itemLayer->Add(ItemView(EWRItemType::Fuel) | FIELD(*this, fuelInsObject));
  itemLayer->Add(ItemView(EWRItemType::BigFuel) | FIELD(*this, bigfuelInsObject));
  markerLayer->Add(BananaView() | FIELD(*this, damageObject));
  itemLayer->Add(WembelCarView() | FIELD(*this, wembelCar));
  // Needs `wembelCar`, which the line above binds. The bonus is looked up once, here.
  wembelCar->LoadCarrots(HasAlbumBonus(AlbumBonus::RacingGoldCarrots) ? EWRItemType::PlusPoint : EWRItemType::Point,
                         *itemLayer);
  StockPools();
}

void RoadSpawner::StockPools() {
  using enum EWRCarType;
  using enum EWRObstacleType;
  for (const EWRCarType type : {Blue, Purple, Yellow, Yellow2x}) {
    // 24 cars in all, six of each type. `TakeFree` is also given a way to make one, so the stock
    // is no upper limit.
    Stock(objCarInses, *vehicleLayer, kStockOfEachCar, [=] { return TrafficCarView(type); });
  }
  for (const EWRObstacleType type : {H_DumpTruck, V_DumpTruck, M_DumpTruck}) {
    Stock(obstacleObjects, *vehicleLayer, 1, [=] { return DumpTruckView(type); });
  }
  // Stocked one at a time, because the place decides between sign and cone.
  for (int place = 0; place < kMarkerCount; ++place) {
    Stock(objphysicsObstaclesInses, *markerLayer, 1, [=] { return MarkerView(MarkerAt(place)); });
  }
}

void RoadSpawner::Begin() {
  const WR_ConstValue& values = FirstRow<WR_ConstValue>();
  StartRoutine(SpawnCarCoro());
  // Both cans run the same routine, each with its own range of metres.
  StartRoutine(FuelSpawn(fuelInsObject, values.FuelMinMeter, values.FuelMaxMeter));
  StartRoutine(FuelSpawn(bigfuelInsObject, values.BigFuelMinMeter, values.BigFuelMaxMeter));
  StartRoutine(WembelCarScoreSpawn());
  StartRoutine(BananaSpawn());
  StartRoutine(ObstacleSpawn());
}

void RoadSpawner::Update() {
  // Runs on every update, so `Begin` must come when `isGame` is already true, or the next update
  // would stop the routines it has just started.
  if (!mapManager->wembelRunManager->isGame) StopAllRoutines();
}

Wait RoadSpawner::UntilDistance(float metres) const {
  // `metres` is the total since the start, not a distance from now. It is captured by value
  // because the condition is still checked after this call has returned.
  return Until([this, metres] { return mapManager->fDistance >= metres; });
}

Wait RoadSpawner::UntilGone(Ref<RoadObject> object) const {
  return Until([object] { return !IsInUse(*object); });
}

// --- Lanes ---

int RoadSpawner::RandomLane() const { return Random::Pick(mapManager->run.GetCarLine(false)); }

bool RoadSpawner::IsTrafficNear(int lane, float y, Clearance clearance) const {
  return std::any_of(objCarInses.begin(), objCarInses.end(), [&](const Ref<WR_CarObject>& car) {
    // Measured between centres, with the clearance of the car already there: at 5 units a short
    // car is no longer near under `kRoomToSpawn`, but a long one is.
    return IsInUse(*car) && car->currentLine == lane && std::abs(car->Position().y - y) < clearance.For(*car);
  });
}

std::vector<int> RoadSpawner::OpenLanes() const {
  std::vector<int> lanes = mapManager->run.GetCarLine(false);
  std::erase_if(lanes, [this](int lane) {
    // The bonus car's lane is closed in two phases: by reservation while it waits to come, then by
    // its own `currentLine` once it is in use.
    const bool hasBonusCar = lane == wembelSpawnLine || (IsInUse(*wembelCar) && wembelCar->currentLine == lane);
    return hasBonusCar || IsTrafficNear(lane, road::kSpawnY, kRoomToSpawn);
  });
  return lanes;
}

bool RoadSpawner::KeepsALaneFree(int lane, float low, float high, const std::vector<int>& open,
                                 const WR_CarObject* moving) const {
  struct Taken {
    int lane;
    float low;
    float high;
  };
  // Farther than anything on the road, so such an entry closes its lane over the whole length.
  constexpr float kEverywhere = 1000;
  // The lane asked about counts as taken throughout, as if the new thing were already there.
  std::vector<Taken> taken{{lane, -kEverywhere, kEverywhere}};
  // A truck on its way closes its lane before it can be seen.
  if (obstacleSpawnLine != road::kNoLane) taken.push_back({obstacleSpawnLine, -kEverywhere, kEverywhere});
  const auto bounds = [](const RoadObject& thing) { return thing.GetNode().Get<Collider>()->Bounds(); };
  for (const Ref<WR_CarObject>& car : objCarInses) {
    // The moving car is left out, so the lane it leaves can be the free one.
    if (!IsInUse(*car) || car.Get() == moving) continue;
    taken.push_back({car->currentLine, bounds(*car).min.y - kTakenMargin, bounds(*car).max.y + kTakenMargin});
  }
  // A truck comes down faster than anything else, past all that is below it.
  for (const Ref<WR_ObstacleObject>& truck : obstacleObjects) {
    if (IsInUse(*truck)) taken.push_back({truck->currentLine, -kEverywhere, bounds(*truck).max.y + kTakenMargin});
  }

  const float length = WR_PlayerManager::kBodySize.y;
  // Slides a window as long as the player's car from just below `low` up to `high`. Asked about
  // lane 2 with lanes 2 and 3 open, lane 2 is out throughout, so a single car in lane 3 that
  // overlaps a window makes the answer no.
  for (float bottom = low - length; bottom <= high; bottom += kStretchStep) {
    // The free lane may differ from one window to the next, but each window needs one that is
    // clear over its full length. With no open lanes the first window already fails.
    const bool isFree = std::any_of(open.begin(), open.end(), [&](int openLane) {
      return std::none_of(taken.begin(), taken.end(), [&](const Taken& thing) {
        return thing.lane == openLane && thing.low < bottom + length && bottom < thing.high;
      });
    });
    if (!isFree) return false;
  }
  return true;
}

// The truck passes everything on the screen below it, which stays beside the road where the truck stands.
bool RoadSpawner::TruckLeavesALaneFree(int lane) const {
  // The truck is centred on the spawn point, so half its length reaches above it. The test runs
  // from the bottom of the screen up to there.
  const float top = road::kSpawnY + kLongestTruck / 2;
  return KeepsALaneFree(lane, -road::kCameraSize, top, mapManager->LanesAlong(road::kSpawnY - kLongestTruck / 2, top));
}

// --- Traffic ---

Routine RoadSpawner::SpawnCarCoro() {
  while (true) {
    // Refers to the row inside `bands`, which a lookup overwrites in place, so a change of row is
    // seen here.
    const WR_CarSpawnData& band = mapManager->bands.traffic;
    co_await Seconds(Random::Range(band.MinSpawnSecond, band.MaxSpawnSecond));
    bool placed = false;
    // Up to five tries a quarter of a second apart, then a new wait is drawn whether or not a car
    // came. The pause follows a success as well.
    for (int attempt = 0; attempt < kAttemptsPerBurst && !placed; ++attempt) {
      placed = SpawnCar();
      co_await Seconds(kRetrySeconds);
    }
  }
}

bool RoadSpawner::SpawnCar() {
  if (mapManager->fCurrentSpeed < kSlowestTrafficSpeed) return false;
  std::vector<int> lanes = OpenLanes();
  // Without a truck on its way this is `kNoLane` and removes nothing.
  std::erase(lanes, obstacleSpawnLine);
  // The type is drawn only after the lane, so the longest car is assumed. A car in lane 1 may come
  // while 2 or 3 is free beside it; one in lane 2 needs 3 to be free.
  std::erase_if(lanes, [this](int lane) {
    return !KeepsALaneFree(lane, road::kSpawnY - kLongestCar / 2, road::kSpawnY + kLongestCar / 2, LanesOfEveryRoad());
  });
  if (lanes.empty()) {
    LogDebug("No traffic comes: it would leave the player no free lane.");
    return false;
  }

  const int lane = Random::Pick(lanes);
  PlaceCar(CarTypeFor(Percent(), mapManager->bands.traffic), lane);
  return true;
}

WR_CarObject& RoadSpawner::PlaceCar(EWRCarType type, int lane) {
  // Takes a free car of the wanted type from the pool, or has one made if there is none.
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
    // Added to the last due distance, not to where the last can really came: one due at 500 m and
    // held back to 620 m leaves the next counted from 500.
    due += Random::Range(minMetres, maxMetres);
    co_await UntilDistance(due);
    // First this can has to be off the road, then the other.
    co_await UntilGone(can);
    co_await UntilGone(otherCan);
    can->InitData(*mapManager, road::SpawnPoint(RandomLane()), 0);
  }
}

Ref<WR_CarObject> RoadSpawner::BlockerIn(int lane) const {
  for (const Ref<WR_CarObject>& car : objCarInses) {
    // A car at or below this height counts as passed, since the bonus car comes in from above.
    if (IsInUse(*car) && car->currentLine == lane && car->Position().y > kBlockerPassedY) return car;
  }
  return nullptr;
}

Routine RoadSpawner::WembelCarScoreSpawn() {
  // Made once and awaited on every turn; the condition reads the live values each time.
  const Wait ready =
      Until([this] { return !IsInUse(*wembelCar) && mapManager->fDisplaySpeed() > kSlowestBonusDisplaySpeed; });
  for (float due = 0;;) {
    due += FirstRow<WR_ConstValue>().WembelMeter;
    co_await UntilDistance(due);
    co_await ready;

    // Turning the chunk run back keeps the road as it is while the carrots fly.
    wembelSpawnLine = RandomLane();
    // The lane is already reserved at this point, so no new car joins while those in it move on.
    mapManager->run.dupliCount = ChunkRun::kFirstSettledCount;
    for (int wait = 0; wait < kBlockerWaits && BlockerIn(wembelSpawnLine); ++wait)
      co_await Seconds(kBlockerWaitSeconds);
    // The lane is still blocked after two seconds: this turn is dropped, and the next is counted
    // from the same due distance.
    if (BlockerIn(wembelSpawnLine)) continue;

    // Set again, because the run may have moved on during the wait. 4 lies within the settled
    // counts, so the kind's lanes stay in use.
    mapManager->run.dupliCount = ChunkRun::kFirstSettledCount + 1;
    // Ends the reservation in the same step that puts the car in the lane.
    wembelCar->InitData(*mapManager, std::exchange(wembelSpawnLine, road::kNoLane));
    Replay(*objBounsGuide);
  }
}

Routine RoadSpawner::BananaSpawn() {
  const WR_ConstValue& values = FirstRow<WR_ConstValue>();
  for (float due = 0;;) {
    // Gives up a frame on each turn, also after the `continue` below.
    co_await NextFrame();
    due += Random::Range(values.BananaMinMeter, values.BananaMaxMeter);
    co_await UntilDistance(due);
    co_await UntilGone(damageObject);
    // On a plain narrow road the banana is skipped and its distance is used up.
    if (mapManager->run.iLastMapID == kNarrowRoad) continue;

    const std::vector<int> lanes = mapManager->run.GetCarLine(false);
    // Lanes come in ascending order, so first and last are the outermost. The banana may lie
    // between two lanes.
    const float x = Random::Range(road::LaneX(lanes.front()), road::LaneX(lanes.back()));
    damageObject->InitData(*mapManager, {x, road::kSpawnY});
  }
}

// --- Dump trucks ---

// The two that stand across the road keep to its outer lanes.
std::vector<int> RoadSpawner::GetObstacleSpawn(EWRObstacleType type) const {
  std::vector<int> lanes = OpenLanes();
  if (lanes.empty()) LogWarning("No available lines for obstacle spawn.");
  // A truck along the road can take any open lane.
  if (type == EWRObstacleType::V_DumpTruck) return lanes;
  // Asks for all of the kind's lanes, so that outer means the road's real edge. On kind 2 the
  // lanes 2 and 4 remain; if only the middle lanes of a wide road are open, none does, and the
  // caller tries again.
  const std::vector<int> all = mapManager->run.GetCarLine(true);
  std::erase_if(lanes, [&](int lane) { return lane != all.front() && lane != all.back(); });
  return lanes;
}

Routine RoadSpawner::ObstacleSpawn() {
  const ChunkRun& run = mapManager->run;
  const WR_ObstacleData& band = mapManager->bands.trucks;
  const Wait roadIsSettled =
      Until([&run] { return run.dupliCount >= ChunkRun::kFirstSettledCount && run.dupliCount <= kLastTruckCount; });
  // `last` moves on only when a truck has come or the road is narrow, so a refused truck draws a
  // new gap from the same starting point.
  for (float last = 0;;) {
    // Gives back the lane of the previous turn, whether its truck came or was refused.
    obstacleSpawnLine = road::kNoLane;
    co_await NextFrame();
    // Despite their names these columns are used as metres here.
    const float gap = Random::Range(band.MinSpawnSecond, band.MaxSpawnSecond);
    co_await UntilDistance(last + gap);
    co_await roadIsSettled;
    if (run.iLastMapID == kNarrowRoad) {
      // Moves the starting point on by half the smallest gap, so the next try comes later on the
      // road.
      last += band.MinSpawnSecond / 2;
      continue;
    }

    const EWRObstacleType type = ObstacleTypeFor(Percent(), band);
    std::vector<int> lanes;
    // Asks again every quarter of a second until a lane fits the type; the type is not drawn
    // again.
    while (lanes.empty()) {
      lanes = GetObstacleSpawn(type);
      co_await Seconds(kRetrySeconds);
    }
    obstacleSpawnLine = lanes.size() == 2 ? Random::Pick(lanes) : lanes.front();
    // The lane is reserved before the test, and a refusal releases it at the top of the loop.
    if (!TruckLeavesALaneFree(obstacleSpawnLine)) {
      LogDebug("No truck comes: it would leave the player no free lane.");
      continue;
    }
    // Awaited in place, so the lane stays reserved until the truck stands on the road.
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
    // Counted from the distance at this moment, and also after the last cone, so the truck comes
    // 70 m or more after the sign.
    co_await UntilDistance(mapManager->fDistance + kMarkerGapMetres);
  }
  // Traffic that has come since keeps its distance from the truck's lane, but what was on the road already may not.
  while (!TruckLeavesALaneFree(lane)) co_await Seconds(kRetrySeconds);
  TakeFree(
      obstacleObjects, *vehicleLayer, [=](const WR_ObstacleObject& free) { return free.eObstacleType == type; },
      [=] { return DumpTruckView(type); })
      .InitData(*mapManager, lane);
}

}  // namespace zorvane
