// The player's loop: the window's input in, one frame of the game, the picture out, held to the display's pace.
//
// The game's logic runs every frame. A frame that would look the same as the one shown is not drawn, and once nothing
// has happened for a while the picture is brought up to date only a few times a second, which slows what moves by
// itself (clouds, shine, bobbing) without slowing the game: at rest, drawing may take at most a tenth of a core, so the
// dearer a picture is to draw, the less often it is drawn. A touch brings it back to every frame at once, and so does
// whatever the game does by itself: a scene that loads, a popup that opens or closes, a one-off movement such as a
// reward that flies or a popup that grows in.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace zorvane {

class Game;
class Renderer;
class Window;

class FrameLoop {
 public:
  using SteadyClock = std::chrono::steady_clock;
  using Seconds = std::chrono::duration<double>;

  static constexpr std::chrono::seconds kCalmAfter{5};
  // At rest: at most this many pictures a second, and at most this share of a core spent drawing them.
  static constexpr double kMostRestingDraws = 15;
  static constexpr double kRestingShare = 0.1;

  FrameLoop(Window& window, Renderer& renderer, Game& game);

  // Runs one frame. False once the window or the game asks to end.
  bool Step();

  // What the game shows, as far as the drawing rate cares: a change in any of it is an event.
  struct Happenings {
    std::uint64_t oneOffMotionSteps = 0;
    std::string scene;
    bool changingScene = false;
    int popups = 0;

    bool operator==(const Happenings&) const = default;
  };
  static Happenings Now(Game& game);

  // When the picture was last brought up to date, and what doing so took of the processor.
  struct LastDraw {
    SteadyClock::time_point at;
    Seconds cost{0};
  };
  // Whether the frame at `now` is drawn, when the last touch or event came at `lastEvent`.
  static bool IsDrawn(SteadyClock::time_point now, SteadyClock::time_point lastEvent, const LastDraw& last);

 private:
  Window& window;
  Renderer& renderer;
  Game& game;
  SteadyClock::time_point last = SteadyClock::now();
  SteadyClock::time_point lastEvent = last;
  LastDraw lastDraw{last};
  Happenings seen;
  bool uncovered = true;
};

}  // namespace zorvane
