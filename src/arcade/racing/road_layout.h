// Where things are on the racing road, in world units, and the labels by which they recognise each other. The camera
// stands at the origin; ahead is up.
#pragma once

#include "engine/math.h"

namespace zorvane::road {

inline constexpr float kCameraSize = 11;
inline constexpr float kChunkHeight = 40;

// Lanes are numbered from 1, left to right.
inline constexpr int kLaneCount = 4;
inline constexpr int kNoLane = -1;
inline constexpr float kLaneWidth = 2;
constexpr float LaneX(int lane) { return (lane - (kLaneCount + 1) / 2.f) * kLaneWidth; }
constexpr int LaneAt(float x) {
  return std::clamp(static_cast<int>(x / kLaneWidth + kLaneCount / 2) + 1, 1, kLaneCount);
}

inline constexpr float kSpawnY = 14;        // just out of sight, even for a bus
inline constexpr float kCheckLineY = 4.5f;  // traffic changes lanes, and the bonus car stops, at this height
inline constexpr float kPlayerY = -5.6f;
inline constexpr int kStartLane = 2;
constexpr Vec2 SpawnPoint(int lane) { return {LaneX(lane), kSpawnY}; }

// Road objects are drawn in hundredths of a world unit.
inline constexpr float kArtUnit = 0.01f;

inline constexpr const char* kPlayerTag = "Player";
inline constexpr const char* kSideWallTag = "WR_SWall";
inline constexpr const char* kFrontWallTag = "WR_FWall";
inline constexpr const char* kCarTag = "WR_Car";
inline constexpr const char* kItemTag = "WR_Item";
inline constexpr const char* kObstacleLayer = "WR_Obstacles";

}  // namespace zorvane::road
