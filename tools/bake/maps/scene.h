// The sprites that stand on a map so far, and what that means for the next one: where the ground is taken, what it
// would hide and what would hide it. Hiding is measured on the sprites' real shapes.
#pragma once

#include "bake/maps/gallery.h"

namespace zorvane::bake::maps {

class Scene {
 public:
  // Areas in square map units.
  struct Overlap {
    double area = 0;
    // How much of the newcomer is behind something, and how much is in front of something.
    double hidden = 0;
    double inFront = 0;
    // How much it hides of things that are protected.
    double spoiled = 0;

    double VisibleShare() const { return area > 0 ? 1 - hidden / area : 1; }
  };

  explicit Scene(Point size);

  // Protected sprites are those that tell a story: people, their work, the fronts of houses.
  void Add(const Sprites& newcomers, bool isProtected);
  void Occupy(const Rect& footprint);
  // Nothing may come to stand in this rectangle or to hide it.
  void KeepClear(const Rect& rect);

  bool IsFree(const Rect& footprint) const;
  Overlap Measure(const Sprites& newcomers) const;
  const Sprites& All() const { return sprites; }

 private:
  Sprites sprites;
  Grid<std::uint8_t> occupied;
  // The depth of the foremost sprite at each point, and of the foremost protected one.
  Grid<float> foremost;
  Grid<float> foremostProtected;
};

}  // namespace zorvane::bake::maps
