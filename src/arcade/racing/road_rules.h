// The racing game's rules that need no screen: which chunk of road comes next, which lanes may be used, how the speed
// changes, and what the tables' weights draw.
//
// A road is of kind 1 (all four lanes), 2 (no left lane), 3 (no right lane) or 4 (the middle two). A plain chunk has
// its kind's number; chunk 23 leads from kind 2 to kind 3.
#pragma once

#include <vector>

#include "foundation/tables/wembel_run_tables.h"

namespace zorvane {

enum class EWRCarType { Blue = 1, Purple, Yellow, Yellow2x };  // dodges, blocks, holds its lane, the same but long
enum class EWRItemType { Fuel = 1, Point, BigFuel, PlusPoint };
enum class EWRObstacleType { H_DumpTruck = 1, V_DumpTruck, M_DumpTruck };  // across, along, backing in from the side

inline constexpr int kRoadKindCount = 4;
inline constexpr int kWideRoad = 1;
inline constexpr int kNarrowRoad = 4;

constexpr int ChunkNumber(int kindLeft, int kindEntered) {
  return kindLeft == kindEntered ? kindLeft : kindLeft * 10 + kindEntered;
}
constexpr int KindEntered(int chunk) { return chunk % 10; }
constexpr int KindLeft(int chunk) { return chunk < 10 ? chunk : chunk / 10; }
// In ascending order.
std::vector<int> LanesOfKind(int kind);
// Those of the narrow road, which every kind has.
inline std::vector<int> LanesOfEveryRoad() { return LanesOfKind(kNarrowRoad); }

// The succession of chunks: a run of plain ones, a transition, a run of the new kind.
struct ChunkRun {
  static constexpr int kFirstSettledCount = 3;

  int iLastMapID = kWideRoad;  // the newest chunk
  int dupliCount = -100;       // how far the run has come; it starts low, so that the intro's road stays wide

  // Chooses the next chunk, which becomes the newest.
  int NextMapNum();
  // Near a change of kind only the middle lanes, which every kind has; with `isClean`, always all of the kind's.
  std::vector<int> GetCarLine(bool isClean) const;
};

// In world units a second. The dial shows five times as much, as km/h.
inline constexpr float kMaxSpeed = 40;
inline constexpr float kStartSpeed = 20;
inline constexpr float kDisplaySpeedCalc = 5;

enum class Grip { Free, Scraping, Skidding, OutOfFuel };
float NextSpeed(float speed, Grip grip, const WR_SpeedData& band, float seconds);
float MetresDriven(float speed, float seconds);

// The rows in force. Each changes once its value has left it, and stays when no other row covers the value.
struct RoadBands {
  WR_ScoreData score;
  WR_SpeedData speed;
  WR_CarSpawnData traffic;
  WR_ObstacleData trucks;

  void FollowSpeed(float displayedSpeed);
  void FollowDistance(float metres);
};
RoadBands StartingBands();

// `draw` is from 0 to 100.
EWRCarType CarTypeFor(float draw, const WR_CarSpawnData& band);
EWRObstacleType ObstacleTypeFor(float draw, const WR_ObstacleData& band);

// To the nearest ten, an exact half going to the even one.
long long DisplayedScore(float score);

}  // namespace zorvane
