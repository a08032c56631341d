// Shows a find: the object pops out of the map in a burst of sparkles, its name appears over the spot, and it flies to
// its place in the interface. Any number may be under way at once.
#pragma once

#include <string>

#include "engine/ui/view.h"

namespace zorvane {

class Findable;

struct FindFlight {
  std::string name;
  std::string count;
  Ref<Node> target;  // it is followed if it moves, and gives the size at landing
  float delay = 0;   // before the rise, while the list scrolls to the target
  Action onLanded;
};

class FindFlyer : public Component {
 public:
  // Pools that cover the whole canvas.
  Ref<Node> transSparkles;
  Ref<Node> transTags;
  Ref<Node> transUIFindParent;

  // Hides the object on the map.
  void Fly(Findable& object, FindFlight flight);
  void Sparkle(Vec2 world);

 private:
  Routine MoveToUIFindObject(Ref<Node> image, Vec2 world, FindFlight flight);
};

// Lay it over all that finds fly to.
ui::View FindFlyerView();

}  // namespace zorvane
