/*
 * Tests the racing rules first on plain values, then in the real scene, where the fixture loads
 * the race, waits for the road and stops the spawner so that a test places its own traffic. The
 * scene tests steer through the player manager's click handlers, write speed, fuel or the road's
 * run straight into the managers, and let frames pass before they look at the outcome. For the
 * long traffic test the scene is reduced to stretches of taken lanes, which are then searched for
 * a place with no way through.
 */
#include <set>

#include "arcade/racing/road_chunk.h"
#include "arcade/racing/road_spawner.h"
#include "arcade/racing/wembel_run_manager.h"
#include "arcade/racing/wr_map_manager.h"
#include "arcade/racing/wr_player_manager.h"
#include "engine/content/content.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "foundation/child_collider.h"
#include "foundation/state_fixture.h"
#include "platform/install_paths.h"

namespace zorvane {
namespace {

// From a count of 2, seven more wide chunks come and the eighth draw is a change of kind. The 3000
// draws after that have to bring up 16 different chunk numbers.
TEST(RoadRules, EveryChunkComesAndBeginsAsTheOneBeforeItEnds) {
  ChunkRun run{.dupliCount = 2};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(run.NextMapNum(), kWideRoad);
  std::set<int> seen;
  for (int i = 0, before = kWideRoad; i < 3000; ++i) {
    const int chunk = run.NextMapNum();
    ASSERT_EQ(KindLeft(chunk), KindEntered(before));
    ASSERT_TRUE(i > 0 || chunk > 10) << "the eighth chunk is the first transition";
    seen.insert(before = chunk);
  }
  EXPECT_EQ(seen.size(), 16u);
}

// The braces hold the last chunk and the count. At a count of 5 all four lanes are open; at 8 the
// coming change narrows the choice to 2 and 3, and so does a change just passed, as after chunk
// 43.
TEST(RoadRules, SpawnsKeepToTheMiddleNearAChangeOfKind) {
  EXPECT_EQ((ChunkRun{1, 5}.GetCarLine(false)), (std::vector{1, 2, 3, 4}));
  EXPECT_EQ((ChunkRun{1, 8}.GetCarLine(false)), (std::vector{2, 3}));
  EXPECT_EQ((ChunkRun{43, 1}.GetCarLine(false)), (std::vector{2, 3}));
  EXPECT_EQ((ChunkRun{43, 1}.GetCarLine(true)), (std::vector{1, 2, 3}));
}

// Percentages apply to the current speed: 20 gains 25% and becomes 25, 39 would pass 48 and stops
// at the limit of 40, and scraping takes 50% of 20. The top speed covers 55.56 m in a second,
// which is 200 km/h.
TEST(RoadRules, SpeedFollowsTheGripAndStaysWithinItsLimits) {
  WR_SpeedData band;
  band.SecPer = 25;
  band.SecSlowPer = 50;
  EXPECT_FLOAT_EQ(NextSpeed(20, Grip::Free, band, 1), 25);
  EXPECT_FLOAT_EQ(NextSpeed(39, Grip::Free, band, 1), 40);
  EXPECT_FLOAT_EQ(NextSpeed(20, Grip::Scraping, band, 1), 10);
  EXPECT_FLOAT_EQ(NextSpeed(40, Grip::Skidding, band, 0.84f), 0);
  EXPECT_FLOAT_EQ(NextSpeed(40, Grip::OutOfFuel, band, 4), 8);
  EXPECT_NEAR(MetresDriven(kMaxSpeed, 1), 55.56, 0.01);
}

TEST(RoadRules, TheScoreIsShownInTensWithHalvesToEven) {
  EXPECT_EQ(DisplayedScore(123456), 123460);
  EXPECT_EQ(DisplayedScore(123455), 123460);
  EXPECT_EQ(DisplayedScore(123445), 123440);
}

// The real scene at the start of a race, on a road where nothing comes unless the test puts it there.
class RacingTest : public StateTest {
 protected:
  RacingTest() {
    content::Mount(ContentFolder());
    JsonManager::Instance().LoadJson();
    JsonManager::Instance().StringReflash();
    RegisterRacing();
  }

  // May be called again within a test, as it loads the scene afresh and renews the three
  // references. The spawner's routines are stopped only once the road is built; a test that wants
  // traffic calls Begin itself.
  void StartRace() {
    User().isWRFirstGuide = true;
    LoadScene(ESceneType::WembelRun);
    RunFrames(2);
    game = FindInScene<WembelRunManager>();
    map = game->mapManager;
    player = game->playerManager;
    game->OnClickSkip();
    while (!map->isProductDone) RunFrames(1);
    map->spawner->StopAllRoutines();
  }

  float& CarX() { return player->transPlayer->GetNode().position.x; }
  // Gives up after 1200 frames, 20 seconds of play. A failed ASSERT leaves only this function, so
  // the calling test still runs on.
  void RunUntil(const std::function<bool()>& condition) {
    for (int frame = 0; frame < 1200 && !condition(); ++frame) RunFrames(1);
    ASSERT_TRUE(condition());
  }

  Ref<WembelRunManager> game;
  Ref<WR_MapManager> map;
  Ref<WR_PlayerManager> player;
};

// The only row ends at 10, so at 500 no row matches and the one in force has to stay.
TEST_F(RacingTest, BandsStayInForceWhereNoRowCoversTheDistance) {
  WR_ScoreData only;
  only.Distance_E = 10;
  only.Score = 7;
  JsonManager::Instance().SetJson<WR_ScoreData>({only});
  RoadBands bands = StartingBands();
  bands.FollowDistance(500);
  EXPECT_EQ(bands.score.Score, 7);
}

TEST_F(RacingTest, ASideWallHoldsTheCarInAndSlowsIt) {
  StartRace();
  player->OnClickLeft(true);
  RunFrames(45);
  EXPECT_TRUE(player->fxParticle_L->IsActiveSelf());
  const float speed = map->fCurrentSpeed;
  RunFrames(60);
  // The road's edge lies at -4, so the car's centre stops half a body width inside it.
  EXPECT_NEAR(CarX(), -4 + WR_PlayerManager::kBodySize.x / 2, 0.02);
  EXPECT_LT(map->fCurrentSpeed, speed - 4);
}

TEST_F(RacingTest, AClosedLaneStopsTheCarUntilItSteersOut) {
  StartRace();
  CarX() = road::LaneX(4);
  map->run = {.iLastMapID = kWideRoad, .dupliCount = 9};
  // The next chunk is drawn at random, so any change other than 13 or 14 puts the run back to the
  // wide road at a count of 9, where the next draw is a change again.
  while (map->run.iLastMapID != 13 && map->run.iLastMapID != 14) {
    if (map->run.iLastMapID != kWideRoad) map->run = {.iLastMapID = kWideRoad, .dupliCount = 9};
    RunFrames(1);
  }
  RunUntil([&] { return !map->isMove; });
  const float metres = map->fDistance;
  player->OnClickRight(true);
  RunFrames(30);
  EXPECT_EQ(map->fDistance, metres);
  EXPECT_LT(CarX(), 4);

  player->OnClickRight(false);
  player->OnClickLeft(true);
  RunFrames(26);
  player->OnClickLeft(false);
  RunFrames(30);
  EXPECT_GT(map->fDistance, metres);
}

TEST_F(RacingTest, TrafficKindsBlockDodgeOrHoldTheirLane) {
  StartRace();
  map->fCurrentSpeed = kMaxSpeed;
  // From a count of 3, six more wide chunks come before a change, so the kind of road does not
  // narrow the lanes that cars may use.
  map->run.dupliCount = 3;
  const WR_CarObject& blue = map->spawner->PlaceCar(EWRCarType::Blue, road::kStartLane);
  const WR_CarObject& bus = map->spawner->PlaceCar(EWRCarType::Yellow2x, 1);
  const WR_CarObject& purple = map->spawner->PlaceCar(EWRCarType::Purple, 4);
  RunFrames(95);
  EXPECT_FLOAT_EQ(blue.Position().x, road::LaneX(3));
  EXPECT_FLOAT_EQ(bus.Position().x, road::LaneX(1));
  EXPECT_FLOAT_EQ(purple.Position().x, road::LaneX(3));
}

TEST_F(RacingTest, NewTrafficLeavesALaneFree) {
  StartRace();
  map->run.dupliCount = 3;
  // Three cars fill three of the four lanes; a fourth would close the road and is refused.
  for (int car = 0; car < 3; ++car) EXPECT_TRUE(map->spawner->SpawnCar());
  EXPECT_FALSE(map->spawner->SpawnCar());

  // The road in sight has two lanes, whatever the newest piece far ahead opens into.
  for (const Ref<WR_CarObject>& car : map->spawner->objCarInses) car->Hide();
  map->run = {.iLastMapID = ChunkNumber(kNarrowRoad, kWideRoad), .dupliCount = 1};
  EXPECT_TRUE(map->spawner->SpawnCar());
  EXPECT_FALSE(map->spawner->SpawnCar());
}

// What takes a lane over a stretch of the road: a car in the lane that it drives in or moves to, a truck, and the
// roadside and barriers wherever the lane would not fit the player's car.
struct Taken {
  int lane;
  float low;
  float high;
};

std::vector<Taken> TakenLanes(const WR_MapManager& map) {
  constexpr float kHalfCar = WR_PlayerManager::kBodySize.x / 2;
  std::vector<Taken> taken;
  const auto add = [&](int lane, const Component& thing) {
    const Rect bounds = thing.GetNode().Get<Collider>()->Bounds();
    taken.push_back({lane, bounds.min.y, bounds.max.y});
  };
  for (const Ref<WR_CarObject>& car : map.spawner->objCarInses) {
    if (car->GetNode().IsActiveSelf()) add(car->currentLine, *car);
  }
  for (const Ref<WR_ObstacleObject>& truck : map.spawner->obstacleObjects) {
    if (truck->GetNode().IsActiveSelf()) add(truck->currentLine, *truck);
  }
  const std::function<void(const Node&)> addWalls = [&](const Node& node) {
    if (!node.IsActiveInWorld()) return;
    const auto* wall = node.Get<Collider>();
    if (wall && (node.tag == road::kSideWallTag || node.tag == road::kFrontWallTag)) {
      const Rect bounds = wall->Bounds();
      for (int lane = 1; lane <= road::kLaneCount; ++lane) {
        const float x = road::LaneX(lane);
        // A wall takes a lane as soon as it overlaps the player's body centred there. One wall can
        // take several lanes, and bare touching takes none.
        if (bounds.min.x < x + kHalfCar && x - kHalfCar < bounds.max.x)
          taken.push_back({lane, bounds.min.y, bounds.max.y});
      }
    }
    for (const Node* child : node.Children()) addWalls(*child);
  };
  addWalls(*map.chunkLayer);
  return taken;
}

// Whether a stretch of road as long as the player's car, from the bottom of the screen to where traffic comes in, has
// every lane taken.
bool IsRoadClosed(const std::vector<Taken>& taken) {
  // A window of the car's length slides up in steps of 0.1. A lane is open only when nothing in it
  // overlaps the window, so staggered blocks with too short a gap between them count as a closed
  // road even if no single height is blocked in all lanes.
  constexpr float kLength = WR_PlayerManager::kBodySize.y;
  for (float bottom = -road::kCameraSize; bottom < road::kSpawnY; bottom += 0.1f) {
    bool isOpen = false;
    for (int lane = 1; lane <= road::kLaneCount && !isOpen; ++lane) {
      isOpen = std::none_of(taken.begin(), taken.end(), [&](const Taken& thing) {
        return thing.lane == lane && thing.low < bottom + kLength && bottom < thing.high;
      });
    }
    if (!isOpen) return true;
  }
  return false;
}

// Each speed runs for 36,000 frames, ten minutes at 60 a second. A closing is counted when it
// begins, not for each check during which it lasts.
TEST_F(RacingTest, NoSpeedEverClosesTheRoad) {
  constexpr int kGameMinutes = 10;
  for (const float kmh : {90.f, 120.f, 150.f, 200.f}) {
    StartRace();
    map->spawner->Begin();
    // Without its collider the car can jump between lanes without a crash that would slow it.
    player->transPlayer->GetNode().Get<Collider>()->SetEnabled(false);
    int closings = 0;
    bool wasClosed = false;
    for (int frame = 0; frame < kGameMinutes * 60 * 60; ++frame) {
      // Speed and fuel are set anew in each frame because the race changes both as it runs.
      map->fCurrentSpeed = kmh / kDisplaySpeedCalc;
      game->fGauge = WembelRunManager::kMaxGauge;
      // The player weaves, so that traffic keeps changing lanes.
      if (frame % 150 == 0) CarX() = road::LaneX(Random::Range(1, road::kLaneCount + 1));
      RunFrames(1);
      if (frame % 3) continue;
      const bool isClosed = IsRoadClosed(TakenLanes(*map));
      closings += isClosed && !wasClosed;
      wasClosed = isClosed;
    }
    EXPECT_EQ(closings, 0) << kmh << " km/h, " << map->fDistance << " m";
  }
}

TEST_F(RacingTest, AHitCostsSpeedTheComboAndFuelOnce) {
  StartRace();
  EXPECT_EQ(game->OnFuelHeal(20, 1000), 1000);
  EXPECT_EQ(game->OnFuelHeal(20, 1000), 1000 + FirstRow<WR_ConstValue>().FuelComboScore);
  EXPECT_GT(game->fGauge, WembelRunManager::kMaxGauge);

  map->fCurrentSpeed = kMaxSpeed;
  map->spawner->PlaceCar(EWRCarType::Yellow, road::kStartLane);
  RunUntil([&] { return game->iFuelCombo == 0; });
  EXPECT_LT(map->fCurrentSpeed, 11);
  // Right after a hit neither steering nor further damage takes effect: the fuel stays as it was,
  // and ten frames later the car is still in its lane.
  player->OnClickRight(true);
  const float fuel = game->fGauge;
  game->FuelDamage();
  EXPECT_EQ(game->fGauge, fuel);
  RunFrames(10);
  EXPECT_EQ(CarX(), road::LaneX(road::kStartLane));
}

TEST_F(RacingTest, TheAlbumsGiveTheGoldenGaugeAndGoldCarrots) {
  User().findObjectInfo.clearCollectionAbility = {1, 7};
  StartRace();
  EXPECT_TRUE(game->objGaugeBonusGroup->IsActive());
  EXPECT_FALSE(game->objGaugeGroup->IsActive());

  map->fCurrentSpeed = kMaxSpeed;
  // So low a count keeps changes of kind away for over a hundred chunks.
  map->run.dupliCount = -100;
  map->spawner->wembelCar->InitData(*map, 3);
  const Node& popup = player->objScore->Child(0);
  RunUntil([&] { return popup.IsActiveSelf(); });
  EXPECT_EQ(popup.GetInChildren<Text>()->GetText(), Format("+{0:#,##0}", FirstRow<WR_ConstValue>().GoldCarrotScore));
}

}  // namespace
}  // namespace zorvane
