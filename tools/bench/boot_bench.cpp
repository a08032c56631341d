// How long the boot scene keeps a player from the lobby: real time, at 60 frames a second and without drawing, online
// with the built-in host.
#include <chrono>
#include <thread>

#include "app/game.h"
#include "bench.h"
#include "engine/draw/renderer.h"
#include "foundation/scenes.h"
#include "foundation/user_manager.h"
#include "platform/device.h"
#include "platform/files.h"

namespace zorvane {
namespace {

using SteadyClock = std::chrono::steady_clock;

double BootSeconds(const std::string& dataFolder) {
  constexpr std::chrono::duration<double> kFrame{1.0 / 60};
  const Device device({.dataFolder = dataFolder, .scriptedUtc = DateTime(2026, 3, 2, 3)});
  const Renderer renderer;
  Game game(1);
  User().isPushPopup = true;
  while (CurrentScene() != ESceneType::Login) game.GetWorld().RunFrame(kFrame.count());

  const SteadyClock::time_point start = SteadyClock::now();
  for (SteadyClock::time_point last = start; CurrentScene() != ESceneType::Lobby;) {
    std::this_thread::sleep_until(last + kFrame);
    const SteadyClock::time_point now = SteadyClock::now();
    game.GetWorld().RunFrame(std::chrono::duration<float>(now - std::exchange(last, now)).count());
  }
  return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

void Measure(bench::Table& table) {
  const TemporaryFolder folder;
  table.Add("boot scene to lobby, first start", BootSeconds(folder.Path()), 1, "s");
  table.Add("boot scene to lobby, with saves", BootSeconds(folder.Path()), 1, "s");
}

const bench::Area area("boot", Measure);

}  // namespace
}  // namespace zorvane
