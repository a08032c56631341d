// Finds fair hiding places in a finished scene: on dry ground, mostly tucked behind something, never so far that less
// than kLeastVisible of the object shows, and away from the other objects and from the characters' bubbles.
#pragma once

#include <optional>

#include "bake/maps/land.h"
#include "bake/maps/scene.h"

namespace zorvane::bake::maps {

inline constexpr double kLeastVisible = 0.64;

class Hider {
 public:
  struct Request {
    const Art* art = nullptr;
    // Of its longer side.
    double size = 0;
    Rect area;
    int quest = 0;
    // The chance that it is tucked behind something rather than left lying about.
    double slyness = 0;
    // From the other objects of its quest, as far as there is room.
    double spread = 0;
    // Those of the areas still covered, which overhang their edges.
    Sprites clouds;
  };

  // `bounds` is the camera's: nothing is hidden where the screen's buttons always cover it.
  Hider(const Scene& scene, const Land& land, Gallery& gallery, const Rect& bounds, std::vector<Rect> keptClear,
        std::uint32_t seed);

  // Nothing when the area has no fair place left.
  std::optional<Sprite> Hide(const Request& request);
  // Frees the places taken since `Keep`, for objects that are never out at the same time as those.
  void Forget() { taken.resize(kept); }
  void Keep() { kept = taken.size(); }

 private:
  Point Beside(const Sprite& screen, double size);
  double PixelsShowing(const Sprite& object);
  bool HasRoom(const Sprite& object, int quest, double spread) const;

  const Scene& scene;
  const Land& land;
  Gallery& gallery;
  Rect reachable;
  std::vector<Rect> keptClear;
  Dice dice;
  std::vector<std::pair<int, Pose>> taken;
  std::size_t kept = 0;
};

}  // namespace zorvane::bake::maps
