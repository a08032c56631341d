/*
 * Owns a device and a game and moves both forward one frame at a time. Wait, TryUntil and Until
 * all go through Frame, the one place where the clock advances. Logged errors go into two lists,
 * so that taking one leaves the other intact. Restart builds a new device and game on the same
 * data folder, and the clock goes on from where it stopped.
 */
#include "playtest/stage.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "engine/core/workers.h"
#include "platform/log.h"

namespace zorvane::playtest {

Stage::Stage(StageOptions given) : options(std::move(given)) {
  if (options.device.dataFolder.empty()) options.device.dataFolder = scratch.PathOf("data");
  options.device.galleryFolder = JoinPath(options.device.dataFolder, "Pictures");
  for (const std::string& table : options.tables) tables.Add(table);

  SetLogSink([this](LogLevel level, std::string_view text) {
    if (options.verbose) std::fprintf(stderr, "%s\n", Format("[{0}] {1}", LogLevelName(level), text).c_str());
    if (level != LogLevel::Error) return;
    const std::lock_guard lock(errorsMutex);
    errors.emplace_back(text);
    unchecked.emplace_back(text);
  });
  try {
    Start();
  } catch (...) {
    // The destructor does not run when a constructor throws, so the sink would go on pointing at a
    // dead Stage.
    SetLogSink({});
    throw;
  }
}

Stage::~Stage() {
  Quit();
  SetLogSink({});
}

void Stage::Start() {
  device.emplace(options.device);
  game = std::make_unique<Game>(options.seed);
  tables.Mount();
  game->SetWindowSize(options.width, options.height);
  Frame();
}

void Stage::Frame() {
  World& world = game->GetWorld();
  AwaitServices();
  // The files that earlier frames asked for are on the disk before the next one runs, so that a game killed after a
  // given frame leaves the same files every time.
  world.GetWorkers().Await(TaskKind::Local);
  // Remote work takes real time, so frames slow down to about real speed. Otherwise a wait of 60
  // s, 3600 frames, could be over before an answer arrives.
  if (world.GetWorkers().IsBusy(TaskKind::Remote))
    std::this_thread::sleep_for(std::chrono::duration<float>(kFrameSeconds));
  device->AdvanceClock(1.0 / 60);
  world.RunFrame(kFrameSeconds);
  ++framesRun;
  if (afterFrame) afterFrame();
}

void Stage::Wait(double seconds) {
  // Rounding matters: 0.1 s divided by the float frame time is slightly below 6, and cutting it
  // off would run only 5 frames.
  for (auto frames = std::llround(seconds / kFrameSeconds); frames > 0; --frames) Frame();
}

bool Stage::TryUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first frame and again after the last, so 0 seconds means
  // one test and no frame.
  for (auto frames = std::llround(seconds / kFrameSeconds); !condition(); --frames) {
    if (frames <= 0) return false;
    Frame();
  }
  return true;
}

void Stage::Until(const std::function<bool()>& condition, const std::string& what, double seconds) {
  if (!TryUntil(condition, seconds)) throw std::runtime_error(Format("waited {0} s for {1}", seconds, what));
}

void Stage::AwaitServices() { game->GetWorld().GetWorkers().Await(TaskKind::Local); }

void Stage::Shot(const std::string& path) {
  // The flush brings a failed write to light here, before the stream is destroyed.
  if (!(std::ofstream(path, std::ios::binary) << renderer.Screenshot().EncodePng() << std::flush)) {
    throw std::runtime_error("cannot write " + path);
  }
}

void Stage::Restart() {
  Quit();
  Start();
}

void Stage::Quit() {
  // The game goes before the device it was started on. A second call does nothing and keeps the
  // stored time.
  game.reset();
  if (device) options.device.scriptedUtc = device->UtcNow();
  device.reset();
}

std::vector<std::string> Stage::TakeErrors() {
  const std::lock_guard lock(errorsMutex);
  return std::exchange(errors, {});
}

std::vector<std::string> Stage::TakeUnexpectedErrors() {
  const std::lock_guard lock(errorsMutex);
  // Allowed texts match anywhere in an error and are applied only now, so Allow may also follow
  // the error it excuses.
  std::erase_if(unchecked, [&](const std::string& error) {
    return std::any_of(allowed.begin(), allowed.end(),
                       [&](const auto& text) { return error.find(text) != error.npos; });
  });
  return std::exchange(unchecked, {});
}

}  // namespace zorvane::playtest
