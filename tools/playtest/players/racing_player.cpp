// Plays the racing game by holding its two steering buttons.
//
//   race UNTIL [REACTION]   drives until a popup opens, the run ends, or it has covered UNTIL metres. It looks at the
//                           road every REACTION seconds (0.1), and answers the metres, score, fuel and game clock.
//   race-for SCORE          drives as well as it can, closing trophies and starting over, until a run is past SCORE
//   race-idle                touches nothing until the run ends, and answers the same.
#include "arcade/racing/road_spawner.h"
#include "arcade/racing/wembel_run_manager.h"
#include "arcade/racing/wr_map_manager.h"
#include "arcade/racing/wr_player_manager.h"
#include "engine/core/time.h"
#include "engine/physics/physics_world.h"
#include "foundation/child_collider.h"
#include "playtest/command.h"
#include "playtest/finger.h"
#include "playtest/selector.h"

namespace zorvane::playtest {
namespace {

constexpr float kLookAhead = 1.6f;
constexpr float kLookStep = 0.04f;
constexpr float kCrashCost = 100;
constexpr float kCanWorth = 20;
constexpr float kCarrotWorth = 5;
constexpr float kCloseEnough = 0.12f;
constexpr double kLongestRun = 1200;
constexpr double kQuickestReaction = 0.05;
constexpr int kMostPlays = 15;
constexpr double kStretchMetres = 100;

// Something that the car could touch, and what touching it is worth.
struct Sighting {
  Rect place;
  Vec2 velocity;
  float worth;
};

WembelRunManager& RacingGame() {
  WembelRunManager* game = FindInScene<WembelRunManager>();
  if (!game) throw std::runtime_error("the racing game is not open");
  return *game;
}

class Driver {
 public:
  explicit Driver(Stage& stage) : stage(stage), finger(stage), game(RacingGame()), map(*game.mapManager) {}

  void Drive(double metres, double reaction);

 private:
  float CarX() const { return game.playerManager->transPlayer->GetNode().position.x; }
  std::vector<Sighting> Look() const;
  float WorthOfLane(int lane, const std::vector<Sighting>& sightings) const;
  int BestLane() const;
  void Steer(int direction);

  Stage& stage;
  Finger finger;
  WembelRunManager& game;
  WR_MapManager& map;
  int held = 0;
  Vec2 heldPoint;
};

// What is on the screen. Cones stand for the truck behind them, and the arrows before a lane's end for its barrier.
std::vector<Sighting> Driver::Look() const {
  const Vec2 roadVelocity{0, -std::max(map.fCurrentSpeed, kStartSpeed)};
  std::vector<Sighting> sightings;
  for (const Collider* collider : PhysicsWorld::Current().Colliders()) {
    const Node& node = collider->GetNode();
    const Rect place = collider->Bounds();
    const auto* object = node.Get<RoadObject>();
    if (node.tag == road::kPlayerTag || place.min.y > road::kCameraSize + (object ? 0 : road::kChunkHeight * 0.8f))
      continue;
    if (const auto* item = node.Get<WR_ItemObject>()) {
      sightings.push_back({place.Grown(-0.2f), item->Velocity(), item->IsFuel() ? kCanWorth : kCarrotWorth});
    } else if (node.Get<WR_CarObject>() || node.Get<WR_DamageObject>()) {
      sightings.push_back({place.Grown(0.15f), {0, object->Velocity().y}, -kCrashCost});
      if (const auto* car = node.Get<WR_CarObject>()) {
        sightings.back().place = place.Including({road::LaneX(car->currentLine), car->Position().y}).Grown(0.15f);
      }
    } else {
      const bool onlyScrapes = node.tag == road::kSideWallTag || node.Get<WR_PhysicsObstacle>();
      sightings.push_back({place.Grown(0.1f), roadVelocity, onlyScrapes ? -kCrashCost / 3 : -2 * kCrashCost});
    }
  }
  return sightings;
}

// What heading for that lane now would bring; the sooner, the more it counts.
float Driver::WorthOfLane(int lane, const std::vector<Sighting>& sightings) const {
  const float goal = road::LaneX(lane);
  float worth = -0.2f * std::abs(goal - CarX()) - 0.5f * std::abs(goal);
  for (const Sighting& thing : sightings) {
    for (float time = 0; time < kLookAhead; time += kLookStep) {
      const Vec2 car{MoveTowards(CarX(), goal, WR_PlayerManager::kMoveSpeed * time), road::kPlayerY};
      if (!Rect::Around(car, WR_PlayerManager::kBodySize).Overlaps(thing.place.Moved(thing.velocity * time))) continue;
      const float share = 1 - time / kLookAhead;
      worth += thing.worth * (thing.worth > 0 ? 0.5f + share / 2 : share * share);
      break;
    }
  }
  return worth;
}

int Driver::BestLane() const {
  const std::vector<Sighting> sightings = Look();
  int best = road::kStartLane;
  float bestWorth = -1e9f;
  for (int lane = 1; lane <= road::kLaneCount; ++lane) {
    // A stuck car touches its wall whichever way it goes, so it looks only at where it would end up.
    const Rect there = Rect::Around({road::LaneX(lane), road::kPlayerY + 1}, WR_PlayerManager::kBodySize);
    const bool walledOff = !map.isMove && std::any_of(sightings.begin(), sightings.end(), [&](const Sighting& thing) {
      return thing.worth < 0 && thing.place.Overlaps(there);
    });
    const float worth = WorthOfLane(lane, sightings);
    if (walledOff || worth <= bestWorth) continue;
    best = lane;
    bestWorth = worth;
  }
  return best;
}

// Runs one frame.
void Driver::Steer(int direction) {
  if (direction == held) return stage.Frame();
  if (std::exchange(held, 0) != 0) return finger.Up(heldPoint);
  held = direction;
  heldPoint = ScreenRectOf((direction < 0 ? game.btLeft : game.btRight)->GetNode()).Centre();
  finger.Down(heldPoint);
}

void Driver::Drive(double metres, double reaction) {
  const double deadline = Time::RealNow() + kLongestRun;
  double nextLook = 0;
  int lane = road::kStartLane;
  while (game.isGame && map.fDistance < metres && Time::Scale() > 0 && Time::RealNow() < deadline) {
    if (Time::Now() >= nextLook) {
      lane = BestLane();
      nextLook = Time::Now() + reaction;
    }
    const float from = CarX();
    const float way = road::LaneX(lane) - from;
    const bool wasHolding = held != 0;
    Steer(std::abs(way) < kCloseEnough ? 0 : way < 0 ? -1 : 1);
    // After a crash the car answers only to a new press.
    if (wasHolding && held != 0 && CarX() == from) Steer(0);
  }
  Steer(0);
}

Json Standing() {
  const WembelRunManager& game = RacingGame();
  return Json::Object({{"metres", static_cast<int>(game.mapManager->fDistance)},
                       {"score", static_cast<int>(game.mapManager->fScore)},
                       {"fuel", static_cast<int>(game.fGauge)},
                       {"clock", static_cast<int>(Time::Now())}});
}

void AwaitStart(Stage& stage) {
  stage.Until([] { return RacingGame().mapManager->isProductDone; }, "the race to start");
}

// Whether the run passed the score before it ended.
bool DrivePast(Stage& stage, double score) {
  AwaitStart(stage);
  const WembelRunManager& game = RacingGame();
  Driver driver(stage);
  while (game.isGame && game.mapManager->fScore <= score) {
    driver.Drive(game.mapManager->fDistance + kStretchMetres, kQuickestReaction);
    if (Time::Scale() == 0) Finger(stage).Tap("PopupBoxTrophy/OnClickClose");
  }
  // The trophy for the score itself may open a moment after the frame that passes it.
  if (game.isGame && stage.TryUntil([] { return Time::Scale() == 0; }, 0.5))
    Finger(stage).Tap("PopupBoxTrophy/OnClickClose");
  return game.isGame;
}

const Command raceFor("race-for", [](Stage& stage, const Arguments& arguments) {
  for (int play = 0; play < kMostPlays; ++play) {
    if (DrivePast(stage, arguments.Number(0))) return Standing();
    const Ref<WembelRunManager> ended = RacingGame();
    LoadScene(ESceneType::WembelRun);
    stage.Until([ended] { return !ended; }, "a new play");
  }
  throw std::runtime_error("no run reached the score");
});

const Command race("race", [](Stage& stage, const Arguments& arguments) {
  AwaitStart(stage);
  Driver(stage).Drive(arguments.Number(0), arguments.Count() > 1 ? arguments.Number(1) : 0.1);
  return Standing();
});

const Command idle("race-idle", [](Stage& stage, const Arguments&) {
  stage.Until([game = &RacingGame()] { return !game->isGame; }, "the run to end", kLongestRun);
  return Standing();
});

}  // namespace
}  // namespace zorvane::playtest
