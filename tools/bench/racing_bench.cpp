// The racing game at top speed: what a frame costs, and whether ten minutes of road leave anything behind.
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/game.h"
#include "arcade/racing/wembel_run_manager.h"
#include "arcade/racing/wr_map_manager.h"
#include "bench.h"
#include "engine/draw/renderer.h"
#include "foundation/json_manager.h"
#include "foundation/user_manager.h"
#include "platform/device.h"
#include "platform/files.h"

namespace zorvane {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kMinute = 60 * kFramesPerSecond;
constexpr double kFrameBudget = 1000.0 / kFramesPerSecond;

// The node itself counts too, so a leaf gives 1 and a parent of two leaves gives 3.
int CountNodes(const Node& node) {
  int count = 1;
  for (int i = 0; i < node.ChildCount(); ++i) count += CountNodes(node.Child(i));
  return count;
}

// These are the bytes that malloc has handed out and not got back, in millions, not the memory
// that the process occupies. Memory freed but kept by the allocator does not show as growth.
double HeapMegabytes() { return mallinfo2().uordblks / 1e6; }

// Nothing slows this car or empties its tank.
void RunAtTopSpeed(World& world, int frames) {
  WembelRunManager& game = *FindInScene<WembelRunManager>();
  for (int frame = 0; frame < frames; ++frame) {
    // All three are set again before each frame, so whatever a frame does to them lasts no longer
    // than that frame.
    game.fGauge = WembelRunManager::kMaxGauge;
    game.mapManager->fCurrentSpeed = kMaxSpeed;
    game.mapManager->isMove = true;
    world.RunFrame(1.f / kFramesPerSecond);
  }
}

// Takes 15 * 60 = 900 samples. Each covers one step of the world plus building and rasterising its
// picture.
void MeasureFrames(bench::Table& table, World& world, Renderer& renderer) {
  std::vector<double> times;
  for (int frame = 0; frame < 15 * kFramesPerSecond; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    RunAtTopSpeed(world, 1);
    renderer.Rasterise(renderer.BuildFrame());
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  table.Add("frame at top speed, 540 x 960, median", times[times.size() / 2], kFrameBudget, "ms");
  // With 900 sorted times this is index 891, so eight frames may be slower than the figure
  // reported.
  table.Add("frame at top speed, 99th percentile", times[times.size() * 99 / 100], kFrameBudget, "ms");
}

void MeasureRacing(bench::Table& table) {
  // Declared first and so destroyed last: the folder outlives the device and the game that are
  // built after it.
  const TemporaryFolder folder;
  Renderer renderer;
  const Device device({.dataFolder = folder.Path(), .systemLanguage = "en", .scriptedUtc = DateTime(2026, 3, 2, 3)});
  Game game(1);
  World& world = game.GetWorld();
  game.SetWindowSize(540, 960);
  JsonManager::Instance().LoadJson();
  JsonManager::Instance().StringReflash();
  User().isWRFirstGuide = true;
  User().gamePackInfo.gamePackDatas = {{.packID = EGamePackType::WembelRun, .iTrophyGrade = ETrophyType::Legend}};
  LoadScene(ESceneType::WembelRun);
  world.RunFrame(0);

  // By then the countdown is long over and every sound and picture has been loaded.
  RunAtTopSpeed(world, kMinute);
  MeasureFrames(table, world, renderer);
  // Both baselines come after the warm-up and the measured frames, so what those leave behind is
  // not counted. The 36,000 frames that follow only step the world; they do not pass through
  // BuildFrame and Rasterise here.
  const int nodes = CountNodes(world.Root());
  const double heap = HeapMegabytes();
  RunAtTopSpeed(world, 10 * kMinute);
  table.Add("nodes gained in ten minutes", CountNodes(world.Root()) - nodes, 0, "nodes");
  table.Add("heap gained in ten minutes", HeapMegabytes() - heap, 1, "MB");
}

const bench::Area racingArea("racing", MeasureRacing);

}  // namespace
}  // namespace zorvane
