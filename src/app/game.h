// One run of the game, from its logo to an orderly exit. The player's program and the play-test tool both make one, and
// differ only in where time and input come from. A Device and a Renderer must outlive it.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/world.h"

namespace zorvane {

class Game {
 public:
  explicit Game(std::uint64_t seed);
  // Saves everything.
  ~Game();

  void SetWindowSize(int width, int height);

  World& GetWorld() { return *world; }

 private:
  std::unique_ptr<World> world;
};

}  // namespace zorvane
