/*
 * Moves the things on the road by lowering them at speeds worked out from the road's own, which
 * stands for the player's driving. InitData sets an object's state and ends in PutInUse; from then
 * on each fixed step runs the type's Step, and LateUpdate shifts only the picture. Objects come
 * back into use after hiding, so InitData has to reset whatever the last use left behind. They
 * reach the player, the spawner and the game through the road manager.
 */
#include "arcade/racing/road_objects.h"

#include "arcade/frame/node_pool.h"
#include "arcade/racing/road_layout.h"
#include "arcade/racing/road_spawner.h"
#include "arcade/racing/wembel_run_manager.h"
#include "arcade/racing/wr_map_manager.h"
#include "arcade/racing/wr_player_manager.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/json_manager.h"
#include "platform/log.h"

namespace zorvane {
namespace {

constexpr float kMaxHalf = kMaxSpeed / 2;
constexpr float kVehicleReach = 19;
constexpr float kItemReach = 20;

constexpr float kDetectWallRange = 7;
// Comes on top of DriveAlong and must outrun the road. At top speed the car falls at 1.75 times
// that speed, while a truck comes down at just the top speed.
constexpr float kWallBackOffSpeed = 1.5f * kMaxSpeed;
constexpr float kRestAfterDecision = 1.5f;
constexpr Clearance kRoomToChangeLane{3, 5};
constexpr float kLaneChangeTilt = 9;

constexpr float kItemDrift = 0.5f;
constexpr float kThrowDelay = 2;
constexpr float kThrowSeconds = 0.5f;
constexpr float kThrowHeight = 2;
constexpr int kFewestCarrots = 8;
constexpr int kMostCarrots = 11;
constexpr float kThrowingPace = 0.98f;

constexpr float kCrossTruckOverhang = 1;

}  // namespace

void RoadObject::PutInUse(WR_MapManager& road, Vec2 position) {
  mapManager = road;
  // Setting both together gives a first velocity of zero and keeps the picture from sliding in
  // from where the object was last hidden.
  GetNode().position = previous = position;
  spawnTime = 0;
  Show();
}

void RoadObject::FixedUpdate() {
  // Must come before Step, as Velocity and LateUpdate measure the move from here.
  previous = Position();
  spawnTime += Time::Delta();
  Step();
}

// Only the picture lags; the node and its collider stay at the true place. With a lag of 0.25 and
// a step of 0.4 down, the picture sits 0.1 above the node.
void RoadObject::LateUpdate() { art->position = (previous - Position()) * mapManager->StepLag(); }

Vec2 RoadObject::Velocity() const { return (Position() - previous) / Time::kFixedStep; }

void RoadObject::MoveDown(float speed) { GetNode().position.y -= speed * Time::Delta(); }

// Taking a top speed of 20 as an example: at road speed 20 the car falls at 5, at 10 it stands
// still on the screen, and at 8 it climbs at 10 + 1 = 11.
void RoadObject::DriveAlong() {
  if (mapManager->fCurrentSpeed < kMaxHalf) MoveDown(-kMaxHalf);
  MoveDown((mapManager->fCurrentSpeed - kMaxHalf) / 2);
}

// --- Traffic ---

void WR_CarObject::InitData(WR_MapManager& road, int lane) {
  currentLine = lane;
  isEvent = false;
  fEventWaitTime = 0;
  art->rotation = 0;
  PutInUse(road, road::SpawnPoint(lane));
}

void WR_CarObject::Step() {
  DriveAlong();
  MoveToLane();
  if (IsNew()) return;
  // A car held back by a wall is overtaken by it, and so changes its place among the traffic. It keeps to the wall's
  // lane, which the wall has taken anyway, so that it closes no other.
  if (!BackOffFromWall()) CheckLane();
  if (IsBeyond(kVehicleReach)) Hide();
}

void WR_CarObject::MoveToLane() {
  float& x = GetNode().position.x;
  // Lands exactly on the lane's middle, which the equality test in BackOffFromWall depends on.
  x = MoveTowards(x, road::LaneX(currentLine), WR_PlayerManager::kMoveSpeed * Time::Delta());
  // The tilt goes 30% of the way to its goal in each step. At full speed to the right the goal is
  // -9, so it goes from 0 to -2.7 and then -4.59.
  art->rotation = Lerp(art->rotation, -Velocity().x / WR_PlayerManager::kMoveSpeed * kLaneChangeTilt, 0.3f);
}

// One that is changing lanes leaves whatever is ahead of it.
bool WR_CarObject::BackOffFromWall() {
  if (GetNode().position.x != road::LaneX(currentLine)) return false;
  const auto hit = physics::Raycast(Position(), {0, 1}, kDetectWallRange, road::kObstacleLayer);
  if (!hit || hit->collider->Tag() != road::kFrontWallTag) return false;
  MoveDown(kWallBackOffSpeed);
  return true;
}

void WR_CarObject::CheckLane() {
  if (isEvent) {
    fEventWaitTime += Time::Delta();
    isEvent = fEventWaitTime <= kRestAfterDecision;
    return;
  }
  if (Position().y > road::kCheckLineY) return;
  if (Position().y >= road::kPlayerY) {
    const std::optional<int> lane = WantedLane();
    // A contented car does not rest, so it looks again at the next step. One that moved, or wanted
    // to and could not, waits out kRestAfterDecision first.
    if (!lane) return;
    if (*lane != road::kNoLane) currentLine = *lane;
  }
  isEvent = true;
  fEventWaitTime = 0;
}

// Nothing when it is content, and kNoLane when it would move but cannot.
std::optional<int> WR_CarObject::WantedLane() const {
  const int playerLane = mapManager->playerManager->lineNum;
  if (eWRCarType == EWRCarType::Blue && playerLane == currentLine) return FreeNeighbourLane();
  if (eWRCarType == EWRCarType::Purple && playerLane != currentLine) {
    // One lane at a time: from lane 4, with the player in lane 1, it goes to lane 3.
    const int lane = playerLane < currentLine ? currentLine - 1 : currentLine + 1;
    if (LeavesALaneFreeIn(lane)) return lane;
    LogDebug("A purple car in lane {0} stays: lane {1} would leave the player no free lane.", currentLine, lane);
    return road::kNoLane;
  }
  return std::nullopt;
}

bool WR_CarObject::LeavesALaneFreeIn(int lane) const {
  const Rect bounds = GetNode().Get<Collider>()->Bounds();
  return mapManager->spawner->KeepsALaneFree(lane, bounds.min.y, bounds.max.y, LanesOfEveryRoad(), this);
}

int WR_CarObject::FreeNeighbourLane() const {
  std::vector<int> lanes = mapManager->run.GetCarLine(false);
  // Keeps the open lanes right beside this one that have no traffic near and would still leave the
  // player a way through. Pick needs at least one.
  std::erase_if(lanes, [this](int lane) {
    return std::abs(lane - currentLine) != 1 ||
           mapManager->spawner->IsTrafficNear(lane, Position().y, kRoomToChangeLane) || !LeavesALaneFreeIn(lane);
  });
  if (!lanes.empty()) return Random::Pick(lanes);
  LogDebug("A blue car in lane {0} has no free lane to move to.", currentLine);
  return road::kNoLane;
}

// --- Items ---

void WR_ItemObject::InitData(WR_MapManager& road, Vec2 position, float fMoveWaitTime) {
  moveWait = fMoveWaitTime;
  PutInUse(road, position);
}

void WR_ItemObject::Step() {
  // While the wait lasts, the item neither moves with the road nor hides, which leaves a thrown
  // carrot to MoveParabola.
  moveWait -= Time::Delta();
  if (moveWait > 0) return;
  const WR_ConstValue& values = FirstRow<WR_ConstValue>();
  MoveDown(mapManager->fCurrentSpeed * kItemDrift * (IsFuel() ? values.FuelSpeed : values.CarrotSpeed));
  if (!IsBeyond(kItemReach)) return;
  if (IsFuel()) mapManager->wembelRunManager->OnFuelComboCrash();
  Hide();
}

// Sets the position afresh from the start point in each step. The added height is 0 at both ends
// and fHeight halfway, and clamping t makes the last step land on the target. The duration must be
// above zero.
Routine WR_ItemObject::MoveParabola(Vec2 target, float fDuration, float fHeight) {
  const Vec2 start = Position();
  for (float t = 0; t < 1;) {
    co_await FixedStep();
    t = Clamp01(t + Time::kFixedStep / fDuration);
    GetNode().position = Lerp(start, target, t) + Vec2(0, 4 * fHeight * (t - t * t));
  }
}

// --- The bonus car ---

void WR_WembelCar::LoadCarrots(EWRItemType type, Node& layer) {
  // Must be set before stocking, because CarrotView reads it.
  carrotType = type;
  Stock(pointObjects, layer, kMostCarrots, [this] { return CarrotView(); });
}

ui::View WR_WembelCar::CarrotView() const { return ItemView(carrotType) | ui::Name("pointObjects"); }

void WR_WembelCar::InitData(WR_MapManager& road, int lane) {
  currentLine = lane;
  isEvent = isCarrot = false;
  animBubble->Hide();
  PutInUse(road, road::SpawnPoint(lane));
}

void WR_WembelCar::Step() {
  if (isEvent) {
    // While it throws, it climbs slowly ahead of a player at top speed, by 2% of that speed, and
    // faster ahead of a slower one. Afterwards it leaves at half the top speed.
    MoveDown(isCarrot ? kThrowingPace * mapManager->fCurrentSpeed - kMaxSpeed : -kMaxHalf);
  } else {
    DriveAlong();
  }
  if (IsNew()) return;

  // The flag lets the routine start only once in each use.
  if (!isEvent && Position().y <= road::kCheckLineY) {
    isEvent = true;
    animBubble->Show();
    PlaySound("SFX/WembelRun/WR_SFX_Horn");
    StartRoutine(CarrotCreate());
  }
  if (Position().y > kItemReach) Hide();
}

Routine WR_WembelCar::CarrotCreate() {
  isCarrot = true;
  co_await Seconds(kThrowDelay);
  // The upper bound is left out of the range, hence the + 1. With the delay, 8 to 11 carrots take
  // 6 to 7.5 seconds.
  for (int left = Random::Range(kFewestCarrots, kMostCarrots + 1); left > 0; --left) {
    ThrowCarrot();
    co_await Seconds(kThrowSeconds);
  }
  isCarrot = false;
}

void WR_WembelCar::ThrowCarrot() {
  WR_ItemObject& carrot = TakeFree(pointObjects, *mapManager->spawner->itemLayer, [this] { return CarrotView(); });
  // The wait equals the flight time, so the carrot joins the road's motion as it lands.
  carrot.InitData(*mapManager, Position(), kThrowSeconds);
  const Vec2 target{road::LaneX(Random::Pick(mapManager->run.GetCarLine(false))), Position().y};
  carrot.StartRoutine(carrot.MoveParabola(target, kThrowSeconds, kThrowHeight));
}

// --- Hazards ---

void WR_DamageObject::Step() {
  MoveDown(mapManager->fCurrentSpeed * FirstRow<WR_ConstValue>().BananaSpeed);
  if (IsBeyond(kItemReach)) Hide();
}

void WR_DamageObject::OnTriggerEnter(Collider& other) {
  if (other.Tag() != road::kPlayerTag) return;
  mapManager->playerManager->OnDamageBanana();
  // Hiding at once makes one peel count only once.
  Hide();
}

void WR_ObstacleObject::InitData(WR_MapManager& road, int lane) {
  currentLine = lane;
  Vec2 position = road::SpawnPoint(lane);
  const float outward = position.x > 0 ? 1 : -1;
  // Shifts the truck toward the roadside: in lane 1 from -3 to -4, in lane 4 from 3 to 4.
  if (eObstacleType == EWRObstacleType::H_DumpTruck) position.x += outward * kCrossTruckOverhang;
  // The two that stand across are drawn for the left side.
  if (eObstacleType != EWRObstacleType::V_DumpTruck) art->scale.x = -outward * road::kArtUnit;
  PutInUse(road, position);
}

void WR_ObstacleObject::Step() {
  MoveDown(mapManager->fCurrentSpeed);
  if (!IsNew() && IsBeyond(kVehicleReach)) Hide();
}

void WR_PhysicsObstacle::InitData(WR_MapManager& road, int lane) {
  // Ends the knock-away clip that an earlier use may have left running.
  animObstacle->Stop();
  PutInUse(road, road::SpawnPoint(lane));
}

void WR_PhysicsObstacle::Step() {
  MoveDown(mapManager->fCurrentSpeed);
  if (!IsNew() && IsBeyond(kVehicleReach)) Hide();
}

void WR_PhysicsObstacle::OnTriggerEnter(Collider& other) {
  if (other.Tag() == road::kPlayerTag) animObstacle->Play(Random::Pick(kAnimNames));
}

}  // namespace zorvane
