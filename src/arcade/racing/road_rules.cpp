/*
 * Works out the race's rules as plain arithmetic on numbers and table rows. `ChunkRun` and
 * `RoadBands` hold the state and belong to the caller; the other functions depend on their
 * arguments and the tables alone. Chance enters in one place here, the choice of the next
 * transition, while the weighted choices take a draw made by the caller.
 */
#include "arcade/racing/road_rules.h"

#include <algorithm>
#include <cmath>

#include "arcade/frame/band_rows.h"
#include "engine/core/random.h"

namespace zorvane {
namespace {

// A run starts at count 1 with its transition. The first plain chunk leaves the count at 1 and the
// later ones raise it, so a wide run has 9 plain chunks and another kind's run 10.
constexpr int kWideRunEnd = 10;
constexpr int kRunEnd = 11;
constexpr int kLastSettledCount = 7;

constexpr float kRollOutSeconds = 5;
constexpr float kSkidBraking = 1.2f * kMaxSpeed;
constexpr float kMetresPerSecondPerKmh = 1 / 3.6f;

// Picks among the three other kinds without drawing again: draws from `kind` upwards move up by
// one. From kind 2, the draws 1, 2 and 3 give chunks 21, 23 and 24.
int RandomTransitionFrom(int kind) {
  const int other = Random::Range(1, kRoadKindCount);
  return ChunkNumber(kind, other < kind ? other : other + 1);
}

template <class Row, class Covers>
void TakeFirst(Row& band, Covers covers) {
  // Without a match the old row stays in force.
  if (const Row* found = FirstMatch<Row>(covers)) band = *found;
}

void LookUp(WR_SpeedData& band, float speed) {
  // The upper end is excluded, so where one row ends at the speed at which the next begins, that
  // speed belongs to the next.
  TakeFirst(band, [=](const WR_SpeedData& row) { return row.MinSpeed <= speed && speed < row.MaxSpeed; });
}

// Between the last metre of one row and the first of the next, the row in force stays.
void LookUp(WR_ScoreData& band, float metres) {
  TakeFirst(band, [=](const WR_ScoreData& row) { return row.Distance_S <= metres && metres <= row.Distance_E; });
}

// Serves the traffic and truck rows; for score and speed rows the plain overloads above win over
// the template.
template <class Row>
void LookUp(Row& band, float metres) {
  TakeFirst(band, [=](const Row& row) { return row.MinDistance <= metres && metres < row.MaxDistance; });
}

}  // namespace

std::vector<int> LanesOfKind(int kind) {
  switch (kind) {
    case 1:
      return {1, 2, 3, 4};
    case 2:
      return {2, 3, 4};
    case 3:
      return {1, 2, 3};
    // Takes a kind, not a chunk number: 23 would end up here as well.
    default:
      return {2, 3};
  }
}

int ChunkRun::NextMapNum() {
  const int kind = KindEntered(iLastMapID);
  // True right after a transition: chunk 23 is followed by a plain 3, and the count stays as it
  // is.
  if (kind != iLastMapID) {
    iLastMapID = kind;
  } else if (++dupliCount >= (kind == kWideRoad ? kWideRunEnd : kRunEnd)) {
    dupliCount = 1;
    iLastMapID = RandomTransitionFrom(kind);
  }
  return iLastMapID;
}

std::vector<int> ChunkRun::GetCarLine(bool isClean) const {
  // At counts 3 to 7 a road of kind 3 gives lanes 1, 2 and 3, at others only 2 and 3. The low
  // counts of the intro fall outside too.
  const bool settled = dupliCount >= kFirstSettledCount && dupliCount <= kLastSettledCount;
  return LanesOfKind(isClean || settled ? KindEntered(iLastMapID) : kNarrowRoad);
}

float NextSpeed(float speed, Grip grip, const WR_SpeedData& band, float seconds) {
  // Rates are in world units a second, per second. The table's are in km/h on the dial, hence the
  // division: 10 km/h a second becomes 2.
  const auto change = [=](float rate) { return std::clamp(speed + rate * seconds, 0.f, kMaxSpeed); };
  switch (grip) {
    case Grip::Free:
      return change(band.SecPer / kDisplaySpeedCalc);
    case Grip::Scraping:
      return change(-band.SecSlowPer / kDisplaySpeedCalc);
    case Grip::Skidding:
      // 48 units a second, per second: a skid from top speed ends in about 0.83 seconds.
      return change(-kSkidBraking);
    case Grip::OutOfFuel:
      // Five seconds from top speed, half that from 20.
      return change(-kMaxSpeed / kRollOutSeconds);
  }
  return speed;
}

// A metre is not a world unit: 20 units a second show as 100 km/h, which is 27.8 metres a second.
float MetresDriven(float speed, float seconds) { return speed * kDisplaySpeedCalc * kMetresPerSecondPerKmh * seconds; }

RoadBands StartingBands() {
  RoadBands bands;
  LookUp(bands.score, 0);
  LookUp(bands.speed, kStartSpeed * kDisplaySpeedCalc);
  LookUp(bands.traffic, 0);
  LookUp(bands.trucks, 0);
  return bands;
}

void RoadBands::FollowSpeed(float displayedSpeed) {
  // Looser than the lookup: a speed exactly at MaxSpeed keeps the old row until it goes beyond.
  if (displayedSpeed < speed.MinSpeed || displayedSpeed > speed.MaxSpeed) LookUp(speed, displayedSpeed);
}

void RoadBands::FollowDistance(float metres) {
  // Only the upper ends are tested, so a smaller distance would not bring an earlier row back.
  if (metres > score.Distance_E) LookUp(score, metres);
  if (metres > traffic.MaxDistance) LookUp(traffic, metres);
  if (metres > trucks.MaxDistance) LookUp(trucks, metres);
}

EWRCarType CarTypeFor(float draw, const WR_CarSpawnData& band) {
  // The weights add up to thresholds, and the last type takes what remains. With 40, 30 and 20, a
  // draw of 65 is Purple and one of 95 is Yellow2x.
  if (draw < band.BlueCar) return EWRCarType::Blue;
  if (draw < band.BlueCar + band.PurpleCar) return EWRCarType::Purple;
  if (draw < band.BlueCar + band.PurpleCar + band.YellowCar) return EWRCarType::Yellow;
  return EWRCarType::Yellow2x;
}

EWRObstacleType ObstacleTypeFor(float draw, const WR_ObstacleData& band) {
  if (draw < band.H_DumpTruck) return EWRObstacleType::H_DumpTruck;
  if (draw < band.H_DumpTruck + band.V_DumpTruck) return EWRObstacleType::V_DumpTruck;
  return EWRObstacleType::M_DumpTruck;
}

// So 25 shows as 20 and 35 as 40.
long long DisplayedScore(float score) { return std::llrint(score / 10.0) * 10; }

}  // namespace zorvane
