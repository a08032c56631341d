// The game without a window, on a clock that moves only when told to.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/draw/renderer.h"
#include "platform/device.h"
#include "playtest/record_commands.h"

namespace zorvane::playtest {

struct StageOptions {
  DeviceOptions device{.systemLanguage = "en", .scriptedUtc = DateTime(2026, 3, 2, 3, 0, 0)};
  std::uint64_t seed = 1;
  int width = 540;
  int height = 960;
  std::vector<std::string> tables;
  bool verbose = false;  // copies the game's log to the standard error stream
};

class Stage {
 public:
  static constexpr float kFrameSeconds = 1.f / 60;
  static constexpr double kPatience = 60;

  explicit Stage(StageOptions options);
  ~Stage();

  void Frame();
  // Since the start of the program, across restarts.
  long FramesRun() const { return framesRun; }
  // Runs after every later frame, until it is replaced.
  void AfterEachFrame(std::function<void()> step) { afterFrame = std::move(step); }
  void Wait(double seconds);
  // Runs frames until the condition holds, and answers whether it came to.
  bool TryUntil(const std::function<bool()>& condition, double seconds);
  void Until(const std::function<bool()>& condition, const std::string& what, double seconds = kPatience);

  // Lets the work under way with the built-in service host finish.
  void AwaitServices();

  void Shot(const std::string& path);
  Bitmap Screenshot() { return renderer.Screenshot(); }
  void Restart();
  void Quit();
  bool IsRunning() const { return game != nullptr; }

  void Allow(std::string text) { allowed.push_back(std::move(text)); }
  // The errors logged since the last call of each.
  std::vector<std::string> TakeErrors();
  std::vector<std::string> TakeUnexpectedErrors();

 private:
  void Start();

  StageOptions options;
  TemporaryFolder scratch;
  TableOverrides tables;
  Renderer renderer;
  std::optional<Device> device;
  std::unique_ptr<Game> game;
  std::function<void()> afterFrame;
  long framesRun = 0;

  std::mutex errorsMutex;
  std::vector<std::string> errors;
  std::vector<std::string> unchecked;
  std::vector<std::string> allowed;
};

}  // namespace zorvane::playtest
