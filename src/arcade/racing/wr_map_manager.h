// The racing game's road. The player's car never moves along it: three chunks scroll past at the car's speed and are
// recycled at the top. The road also keeps that speed, and turns it into metres and the metres into score.
#pragma once

#include <vector>

#include "arcade/racing/road_rules.h"
#include "engine/core/node.h"

namespace zorvane {

class EngineSound;
class RoadSpawner;
class WembelRunManager;
class WR_MapObject;
class WR_PlayerManager;

class WR_MapManager : public Component {
 public:
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

  // The countdown has ended and the race begins.
  void OnProductDone();

  // The lanes that the road in sight has all the way between two heights.
  std::vector<int> LanesAlong(float low, float high) const;
  float fDisplaySpeed() const { return fCurrentSpeed * kDisplaySpeedCalc; }
  // How much of the last fixed step's movement this frame should not show yet, from 1 down to 0. Steps and frames
  // come at different rates, which at these speeds would make the road stutter.
  float StepLag() const;

  Ref<WembelRunManager> wembelRunManager;
  Ref<WR_PlayerManager> playerManager;
  Ref<RoadSpawner> spawner;
  Ref<EngineSound> engineSound;
  Ref<Node> chunkLayer;

  std::vector<Ref<WR_MapObject>> activeMaps;  // the newest last
  ChunkRun run;
  RoadBands bands;
  bool isProductDone = false;
  bool isMove = true;  // false while the car is stuck at a front wall
  float fCurrentSpeed = kStartSpeed;
  float fDistance = 0;
  float fScore = 0;

 private:
  void StockChunks();
  void ActivateNextMap(int num, float y);
  void ScrollChunks();
  void StepSpeed();
  Grip CurrentGrip() const;

  std::vector<Ref<WR_MapObject>> mapPools;
  float lastScroll = 0;
  float sinceStep = 0;
};

}  // namespace zorvane
