// The game's resizable portrait window, and the source of its input events.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/input_event.h"

struct SDL_Window;
union SDL_Event;

namespace zorvane {

class Window {
 public:
  enum class Kind { Shown, OffScreen };

  struct Events {
    std::vector<InputEvent> input;
    bool closeRequested = false;  // also on SIGTERM and SIGINT
    bool uncovered = false;       // what the window showed may be lost and must be drawn again
  };

  // Throws StartError when there is no display to open it on.
  explicit Window(Kind kind, const std::string& title = {});
  Window(const Window&) = delete;
  ~Window();

  Events Poll();
  // In real pixels, of which a high-DPI display has more than the desktop counts.
  int Width() const;
  int Height() const;
  // Takes RGBA bytes, top row first.
  void SetIcon(const void* pixels, int width, int height);

  SDL_Window* Native() const { return window; }

 private:
  void Translate(const SDL_Event& event, Events& events);
  InputEvent MouseEvent(InputEvent::Kind kind, int x, int y) const;
  InputEvent FingerEvent(const SDL_Event& event);

  SDL_Window* window = nullptr;
  std::vector<std::int64_t> fingers;  // the system's id of each touch number, or kNoFinger
};

// Tells a player who started the game from the desktop, where no one reads its output, why it cannot start: in a
// message window where there is a display, and on stderr always.
void ShowStartProblem(const std::string& title, const std::string& problem);

}  // namespace zorvane
