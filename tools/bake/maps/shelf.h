// All chapter files of a checkout, each read on top of the shared library in content/chapters/library/.
#pragma once

#include "bake/baker.h"
#include "bake/maps/chapter.h"

namespace zorvane::bake::maps {

struct Volume {
  std::string origin;
  std::string text;
  Chapter chapter;
};

class Shelf {
 public:
  // A file that cannot be read is reported and left out.
  Shelf(const fs::path& root, Baker& baker);

  const Volume& Get(int chapter) const;
  // The chapter whose land `volume` is played on: itself, unless it is an event.
  const Volume& SceneryOf(const Volume& volume) const;

  Volume library;
  std::map<int, Volume> volumes;
};

}  // namespace zorvane::bake::maps
