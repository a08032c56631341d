// What stands on each baked map, as the game's own reader sees it.
#pragma once

#include <map>
#include <set>
#include <string>

#include "bake/baker.h"

namespace zorvane::bake {

struct MapCensus {
  int chapter = 0;
  std::map<std::pair<int, int>, int> placements;  // by quest and object
  std::set<int> characters;
  std::set<int> areas;
};

// By key, without the extension. Reports a map that the game cannot read, or whose pictures are not baked.
std::map<std::string, MapCensus> TakeMapCensus(Baker& baker, const fs::path& root);

}  // namespace zorvane::bake
