// The player's loop: the window's input in, one frame of the game, the picture out, held to the display's pace.
//
// The game's logic runs every frame. A frame that would look the same as the one shown is not drawn, and once nobody
// has touched the game for a while the picture is brought up to date only a few times a second, which slows what moves
// by itself (clouds, shine, bobbing) without slowing the game. The first touch brings it back to every frame.
#pragma once

#include <chrono>

namespace zorvane {

class Game;
class Renderer;
class Window;

class FrameLoop {
 public:
  using SteadyClock = std::chrono::steady_clock;

  static constexpr std::chrono::seconds kCalmAfter{5};
  static constexpr int kCalmFramesADraw = 4;

  FrameLoop(Window& window, Renderer& renderer, Game& game);

  // Runs one frame. False once the window or the game asks to end.
  bool Step();

  // Whether the frame at `now` is drawn, when the last input came at `lastInput` and this is frame `frame`.
  static bool IsDrawn(SteadyClock::time_point now, SteadyClock::time_point lastInput, std::int64_t frame);

 private:
  Window& window;
  Renderer& renderer;
  Game& game;
  SteadyClock::time_point last = SteadyClock::now();
  SteadyClock::time_point lastInput = last;
  std::int64_t frame = 0;
  bool uncovered = true;
};

}  // namespace zorvane
