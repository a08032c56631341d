// A player's game for the areas that measure play: a new game at a window size, brought to the lobby late in a chapter,
// and frames run as a player's loop would.
#pragma once

#include <functional>
#include <string>

namespace zorvane::bench {

constexpr float kFrameSeconds = 1.f / 60;
constexpr int kLastChapter = 13;

struct WindowSize {
  int width;
  int height;

  std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
};
constexpr WindowSize kSmall{540, 960};
constexpr WindowSize kTall{1080, 1920};
constexpr WindowSize kTallest{1440, 2560};

void Frame();
// Builds the frame and rasterises it.
void Draw();
// Runs frames, a millisecond apart, until `done`.
void FramesUntil(const std::function<bool()>& done);
// Two seconds of frames with every popup closed.
void Settle();
// A new game at that size, in the lobby of that chapter with every area open and at its last episode; `measure` runs
// there.
void InLobby(int chapter, WindowSize size, const std::function<void()>& measure);

}  // namespace zorvane::bench
