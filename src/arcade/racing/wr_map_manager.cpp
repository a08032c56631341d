/*
 * Scrolls the road past a car that stays put, and keeps the speed, distance and score of the race.
 * Each fixed step moves the active chunks down by the current speed and replaces the front one
 * once it has sunk too low. When the countdown is over, the step then picks the next speed from
 * fuel, skid and wall contact, and turns it into metres and score. Frames in between only shift
 * the chunks' art, so the real positions change in fixed steps alone.
 */
#include "arcade/racing/wr_map_manager.h"

#include "arcade/frame/node_pool.h"
#include "arcade/racing/engine_sound.h"
#include "arcade/racing/road_chunk.h"
#include "arcade/racing/road_layout.h"
#include "arcade/racing/road_spawner.h"
#include "arcade/racing/wembel_run_manager.h"
#include "arcade/racing/wr_player_manager.h"
#include "engine/core/time.h"

namespace zorvane {
namespace {

constexpr int kChunksInUse = 3;
constexpr int kRunCountAtStart = 2;
constexpr float kSlowestComboSpeed = 0.25f * kMaxSpeed;

}  // namespace

void WR_MapManager::Start() {
  bands = StartingBands();
  StockChunks();
  for (int i = 0; i < kChunksInUse; ++i) ActivateNextMap(kWideRoad, i * road::kChunkHeight);
}

// A plain chunk may fill the whole road, while a transition comes alone.
void WR_MapManager::StockChunks() {
  for (int from = 1; from <= kRoadKindCount; ++from) {
    for (int to = 1; to <= kRoadKindCount; ++to) {
      Stock(mapPools, *chunkLayer, from == to ? kChunksInUse : 1, [=] { return MakeRoadChunk(ChunkNumber(from, to)); });
    }
  }
}

void WR_MapManager::OnProductDone() {
  run.dupliCount = kRunCountAtStart;
  isProductDone = true;
  spawner->Begin();
}

void WR_MapManager::FixedUpdate() {
  sinceStep -= Time::kFixedStep;
  // Cleared before the early return, so that once the run has ended Update no longer offsets the
  // art by an old step.
  lastScroll = 0;
  if (!wembelRunManager->isGame) return engineSound->Silence();

  // The road rolls during the countdown too, while speed changes, metres, score and engine sound
  // wait for OnProductDone.
  ScrollChunks();
  if (!isProductDone) return;
  if (isMove) StepSpeed();
  engineSound->Follow(fDisplaySpeed(), wembelRunManager->fGauge > 0, isMove && playerManager->iWall <= 0);
}

void WR_MapManager::Update() {
  sinceStep = std::clamp(sinceStep + Time::Delta(), 0.f, Time::kFixedStep);
  // The chunk has already moved the whole step down, so its art is held back up by the part not
  // yet due: a quarter of a step in, the lag is 0.75 and the art sits 0.75 * lastScroll above its
  // chunk.
  for (const Ref<WR_MapObject>& chunk : activeMaps) chunk->art->position.y = lastScroll * StepLag();
}

std::vector<int> WR_MapManager::LanesAlong(float low, float high) const {
  std::vector<int> lanes = LanesOfKind(kWideRoad);
  for (const Ref<WR_MapObject>& chunk : activeMaps) {
    const float middle = chunk->GetNode().position.y;
    // A chunk that only touches the range still counts, and the result may be empty when chunks
    // share no lane.
    if (middle + road::kChunkHeight / 2 < low || middle - road::kChunkHeight / 2 > high) continue;
    for (const int kind : {KindLeft(chunk->num), KindEntered(chunk->num)}) {
      const std::vector<int> kept = LanesOfKind(kind);
      std::erase_if(lanes, [&](int lane) { return std::find(kept.begin(), kept.end(), lane) == kept.end(); });
    }
  }
  return lanes;
}

float WR_MapManager::StepLag() const { return 1 - sinceStep / Time::kFixedStep; }

void WR_MapManager::ActivateNextMap(int num, float y) {
  WR_MapObject& chunk = TakeFree(
      mapPools, *chunkLayer, [=](const WR_MapObject& free) { return free.num == num; },
      [=] { return MakeRoadChunk(num); });
  chunk.GetNode().position = {0, y};
  chunk.Show();
  activeMaps.push_back(chunk);
}

void WR_MapManager::ScrollChunks() {
  lastScroll = fCurrentSpeed * Time::Delta();
  for (const Ref<WR_MapObject>& chunk : activeMaps) chunk->GetNode().position.y -= lastScroll;
  if (activeMaps.front()->GetNode().position.y >= -road::kChunkHeight) return;

  activeMaps.front()->Hide();
  activeMaps.erase(activeMaps.begin());
  // Placed from the last chunk and not at a fixed height, so an overshoot leaves no gap: with the
  // front at -1.02 heights, the last is at 0.98 and the new one goes to 1.98.
  ActivateNextMap(run.NextMapNum(), activeMaps.back()->GetNode().position.y + road::kChunkHeight);
}

Grip WR_MapManager::CurrentGrip() const {
  // The order is the priority: an empty tank outranks a skid, and a skid outranks a wall.
  if (wembelRunManager->fGauge <= 0) return Grip::OutOfFuel;
  if (playerManager->isBanana) return Grip::Skidding;
  return playerManager->iWall > 0 ? Grip::Scraping : Grip::Free;
}

void WR_MapManager::StepSpeed() {
  const Grip grip = CurrentGrip();
  if (grip != Grip::OutOfFuel && fCurrentSpeed < kSlowestComboSpeed) wembelRunManager->OnFuelComboCrash();
  bands.FollowSpeed(fDisplaySpeed());
  fCurrentSpeed = NextSpeed(fCurrentSpeed, grip, bands.speed, Time::Delta());
  // Without fuel the car still rolls and slows by NextSpeed, but earns no metres and no score.
  if (grip == Grip::OutOfFuel) return;

  const float metres = MetresDriven(fCurrentSpeed, Time::Delta());
  fDistance += metres;
  bands.FollowDistance(fDistance);
  fScore += metres * bands.score.Score;
}

}  // namespace zorvane
