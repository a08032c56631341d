// One of the sixteen pieces of road. Its tarmac, kerbs, roadside and walls all come from one description of its two
// edges, so what the player sees is what holds the car, and any chunk joins the next.
#pragma once

#include <memory>

#include "engine/core/node.h"

namespace zorvane {

inline constexpr Color kRoadsideGrass = Rgb(0xA6D670);

class WR_MapObject : public Component {
 public:
  int num = 0;
  Ref<Node> art;
};

std::unique_ptr<Node> MakeRoadChunk(int num);

}  // namespace zorvane
