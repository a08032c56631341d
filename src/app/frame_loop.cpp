#include "app/frame_loop.h"

#include <thread>

#include "app/game.h"
#include "engine/core/input.h"
#include "engine/draw/renderer.h"
#include "platform/window.h"

namespace zorvane {
namespace {

// Where the display does not pace the frames itself, this keeps the game from spinning.
constexpr std::chrono::duration<double> kShortestFrame{1.0 / 62};

}  // namespace

FrameLoop::FrameLoop(Window& window, Renderer& renderer, Game& game) : window(window), renderer(renderer), game(game) {}

bool FrameLoop::IsDrawn(SteadyClock::time_point now, SteadyClock::time_point lastInput, std::int64_t frame) {
  return now - lastInput < kCalmAfter || frame % kCalmFramesADraw == 0;
}

bool FrameLoop::Step() {
  World& world = game.GetWorld();
  if (world.IsQuitRequested()) return false;
  std::this_thread::sleep_until(last + kShortestFrame);
  const auto now = SteadyClock::now();
  Window::Events events = window.Poll();
  if (events.closeRequested) return false;

  game.SetWindowSize(window.Width(), window.Height());
  if (!events.input.empty()) lastInput = now;
  uncovered = uncovered || events.uncovered;
  for (InputEvent& event : events.input) world.GetInput().Push(std::move(event));
  world.RunFrame(std::chrono::duration<float>(now - std::exchange(last, now)).count());
  if (IsDrawn(now, lastInput, ++frame) || uncovered) {
    renderer.DrawToWindow(uncovered);
    uncovered = false;
  }
  return true;
}

}  // namespace zorvane
