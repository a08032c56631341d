/*
 * Runs the game frame by frame and settles which frames reach the screen. Each step sleeps, polls
 * the window, passes input to the world, runs the logic, and compares a fresh snapshot of the game
 * with the last one. A touch or a changed snapshot moves the time of the last event, and that
 * time, with the measured cost of the last draw, decides whether this frame is drawn.
 */
#include "app/frame_loop.h"

#include <algorithm>
#include <ctime>
#include <thread>

#include "app/game.h"
#include "engine/anim/tween.h"
#include "engine/core/input.h"
#include "engine/draw/renderer.h"
#include "foundation/popup/popup_box.h"
#include "platform/window.h"

namespace zorvane {
namespace {

// Where the display does not pace the frames itself, this keeps the game from spinning.
constexpr std::chrono::duration<double> kShortestFrame{1.0 / 62};

// What the process and all its threads have spent of the processor so far: the driver may draw on threads of its own.
FrameLoop::Seconds ProcessorTime() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return FrameLoop::Seconds(static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9);
}

}  // namespace

FrameLoop::FrameLoop(Window& window, Renderer& renderer, Game& game) : window(window), renderer(renderer), game(game) {}

FrameLoop::Happenings FrameLoop::Now(Game& game) {
  World& world = game.GetWorld();
  PopupBox* popups = PopupBox::Existing();
  return {OneOffMotionSteps(), world.SceneKey(), world.IsChangingScene(), popups ? popups->GetPopupCount() : 0};
}

bool FrameLoop::IsDrawn(SteadyClock::time_point now, SteadyClock::time_point lastEvent, const LastDraw& last) {
  if (now - lastEvent < kCalmAfter) return true;
  // The longer wait wins. A draw that cost 0.02 s waits 0.02 / 0.1 = 0.2 s; one that cost 0.001 s
  // would wait only 0.01 s, so the limit of 15 a second holds it to about 0.067 s.
  const Seconds wait = std::max(Seconds(1 / kMostRestingDraws), last.cost / kRestingShare);
  return now - last.at >= wait;
}

bool FrameLoop::Step() {
  World& world = game.GetWorld();
  if (world.IsQuitRequested()) return false;
  std::this_thread::sleep_until(last + kShortestFrame);
  const auto now = SteadyClock::now();
  Window::Events events = window.Poll();
  if (events.closeRequested) return false;

  game.SetWindowSize(window.Width(), window.Height());
  if (!events.input.empty()) lastEvent = now;
  uncovered = uncovered || events.uncovered;
  for (InputEvent& event : events.input) world.GetInput().Push(std::move(event));
  // The exchange yields the previous frame's time while storing this one's, so the time slept
  // counts in the step the world gets.
  world.RunFrame(std::chrono::duration<float>(now - std::exchange(last, now)).count());
  if (Happenings happenings = Now(game); happenings != seen) {
    seen = std::move(happenings);
    lastEvent = now;
  }
  if (IsDrawn(now, lastEvent, lastDraw) || uncovered) {
    const Seconds before = ProcessorTime();
    renderer.DrawToWindow(uncovered);
    lastDraw = {now, ProcessorTime() - before};
    uncovered = false;
  }
  return true;
}

}  // namespace zorvane
