// A map file (docs/maps.md) as plain data in world units. Reading touches no node, so it can run on a worker.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "foundation/records/hunt_records.h"

namespace zorvane {

enum class EFindCondition { Time = 1, Count, Index };

// Something that must hold before a placement shows.
struct FindObjectCondition {
  EFindCondition eFindCondition{};
  int value = 0;    // seconds, tapped finds, or the id of the object to find first
  int value2 = -1;  // that object's uid
};

struct MapMotion {
  enum class Kind { None, Bob, Drift, Sway, Spin };

  Kind kind = Kind::None;
  float amount = 0;  // world units, or degrees of sway
  float period = 1;
  float phase = 0;
};

struct MapPlacement {
  PFindObject identity;
  Vec2 touchSize;
  std::vector<FindObjectCondition> conditions;
  int bonusStage = 0;  // the catch episode after which its bonus stage is played; 0 for the story's objects
};

struct MapPicture {
  int tile = 0;  // an index of MapFile::tiles
  Vec2 centre;
  Vec2 size;
  float rotation = 0;
  bool mirrored = false;
  MapMotion motion;
  std::optional<MapPlacement> placement;  // when it is there to be found
};

struct MapArea {
  int index = 0;
  std::vector<Vec2> bound;  // points 2 and 3 are its bottom edge
  std::optional<Vec2> keyAnchor;
  std::vector<MapPicture> clouds;
};

struct MapFile {
  int chapterID = 0;
  std::string music;
  Color background;
  Color tint;
  std::vector<std::string> tiles;  // picture keys
  std::vector<MapPicture> ground;  // both in drawing order
  std::vector<MapPicture> scene;
  std::vector<MapArea> areas;  // in opening order; never empty
  std::map<int, Vec2> npcs;
  Vec2 cameraStart;
  std::optional<Vec2> luloShop;

  // Empty when the text is no map. Pictures are named relative to `key`, the map's own.
  static std::optional<MapFile> Parse(std::string_view text, std::string_view key);
};

}  // namespace zorvane
