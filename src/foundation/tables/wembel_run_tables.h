// The tables of the racing game. Distances are in metres.
#pragma once

#include "foundation/tables/json_def.h"

namespace zorvane {

// One row.
struct WR_ConstValue : JsonDef {
  float FuelMinMeter = 0;
  float FuelMaxMeter = 0;
  float FuelHeal = 0;
  float FuelSpeed = 1;
  float FuelScore = 1000;
  float BigFuelMinMeter = 0;
  float BigFuelMaxMeter = 0;
  float BigFuelHeal = 0;
  float BigFuelScore = 1000;
  float WembelMeter = 4000;  // between two bonus cars
  float CarrotSpeed = 1;
  float CarrotScore = 5000;
  float GoldCarrotScore = 10000;
  float BananaMinMeter = 0;
  float BananaMaxMeter = 0;
  float BananaSpeed = 0;
  float FuelComboScore = 500;
  float FuelDamage = 10;
  float FuelDamageCoolTime = 1;  // seconds
  float CollectAdd = 10;
  TABLE_COLUMNS(WR_ConstValue, FuelMinMeter, FuelMaxMeter, FuelHeal, FuelSpeed, FuelScore, BigFuelMinMeter,
                BigFuelMaxMeter, BigFuelHeal, BigFuelScore, WembelMeter, CarrotSpeed, CarrotScore, GoldCarrotScore,
                BananaMinMeter, BananaMaxMeter, BananaSpeed, FuelComboScore, FuelDamage, FuelDamageCoolTime,
                CollectAdd);
};

// Points for each metre of a band; both ends count.
struct WR_ScoreData : JsonDef {
  int Distance_S = 0;
  int Distance_E = 0;
  int Score = 0;
  TABLE_COLUMNS(WR_ScoreData, Distance_S, Distance_E, Score);
};

// A band of the displayed speed, without its upper end.
struct WR_SpeedData : JsonDef {
  float MinSpeed = 0;
  float MaxSpeed = 0;
  float Second = 0;
  float SecPer = 0;  // acceleration
  float WallSlow = 0;
  float SecSlowPer = 0;  // deceleration along a wall
  TABLE_COLUMNS(WR_SpeedData, MinSpeed, MaxSpeed, Second, SecPer, WallSlow, SecSlowPer);
};

// The traffic of a distance band, without its upper end.
struct WR_CarSpawnData : JsonDef {
  float MinDistance = 0;
  float MaxDistance = 0;
  float MinSpawnSecond = 0;
  float MaxSpawnSecond = 0;
  float YellowCar = 0;  // percent weights
  float YellowTruck = 0;
  float PurpleCar = 0;
  float BlueCar = 0;
  TABLE_COLUMNS(WR_CarSpawnData, MinDistance, MaxDistance, MinSpawnSecond, MaxSpawnSecond, YellowCar, YellowTruck,
                PurpleCar, BlueCar);
};

// The dump trucks of a distance band, without its upper end.
struct WR_ObstacleData : JsonDef {
  float MinDistance = 0;
  float MaxDistance = 0;
  float MinSpawnSecond = 0;  // despite the name, metres between two trucks
  float MaxSpawnSecond = 0;
  float H_DumpTruck = 0;  // percent weights
  float V_DumpTruck = 0;
  float M_DumpTruck = 0;
  TABLE_COLUMNS(WR_ObstacleData, MinDistance, MaxDistance, MinSpawnSecond, MaxSpawnSecond, H_DumpTruck, V_DumpTruck,
                M_DumpTruck);
};

}  // namespace zorvane
