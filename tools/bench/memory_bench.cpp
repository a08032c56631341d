// What going back and forth between scenes does to memory and to the frames, each window size in a program of its own,
// as a player's game would be, so that what other areas left in memory is not counted.
#include <malloc.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <vector>

#include "bench.h"
#include "engine/draw/atlas.h"
#include "engine/draw/renderer.h"
#include "foundation/scenes.h"
#include "foundation/user_manager.h"
#include "lobby_player.h"

namespace zorvane {
namespace {

using namespace bench;

// Of the process: "VmRSS" is what it has in memory now, "VmHWM" the most since the mark was last reset.
double Megabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  for (std::string word; status >> word && word != field + ":";) {
  }
  status >> kilobytes;
  return kilobytes / 1024;
}

// The time spent on uploads, but for those of a scene's load.
double Uploading(const Atlas& atlas) { return atlas.GetCounts().uploadSeconds - atlas.GetCounts().loadingSeconds; }

// The lobby takes turns with the other scenes: every other time with the hunt, in each of the first 12 chapters in
// turn, and in between with catch and the six arcade games. The last 200 changes repeat the first 200. Each scene runs
// 20 frames.
//
// Whether a long play takes more memory is measured change by change: the most in use while a round of two changes
// runs, and the heap in use after it, against the round of the first half that it repeats, the median of the 100
// differences. What is in use at any one moment depends on which pictures the threads happen to be decoding then, and
// swings by several megabytes from run to run; memory that a long play keeps shows in every difference.
void MeasureSceneChanges(bench::Table& table, WindowSize size, double mostMegabytes) {
  constexpr int kChanges = 400;
  constexpr int kRounds = kChanges / 2;
  constexpr int kFrames = 20;
  constexpr int kOtherScenes = ToInt(ESceneType::Rhythm) - ToInt(ESceneType::FindPicture);
  const Atlas& atlas = Renderer::Current().GetAtlas();
  malloc_trim(0);
  constexpr double kMegabyte = 1 << 20;
  double mostUploading = 0;
  std::vector<double> peaks;  // of each round
  std::vector<double> heaps;  // after each round
  for (int round = 0; round < kRounds; ++round) {
    std::ofstream("/proc/self/clear_refs") << 5;
    const int step = round % (kRounds / 2);
    auto scene = ESceneType::FindPicture;
    if (step % 2 == 0) {
      User().userInfo.currentChapter = 1 + step / 2 % (kLastChapter - 1);
    } else {
      scene = static_cast<ESceneType>(ToInt(ESceneType::FindPicture) + 1 + step / 2 % kOtherScenes);
    }
    for (const ESceneType next : {scene, ESceneType::Lobby}) {
      LoadScene(next);
      for (int frame = 0; frame < kFrames; ++frame) {
        const double uploadedBefore = Uploading(atlas);
        Frame();
        Renderer::Current().BuildFrame();
        mostUploading = std::max(mostUploading, Uploading(atlas) - uploadedBefore);
      }
      Draw();
    }
    peaks.push_back(Megabytes("VmHWM"));
    heaps.push_back(mallinfo2().uordblks / kMegabyte);
  }
  const auto growth = [](const std::vector<double>& rounds) {
    std::vector<double> differences;
    for (int round = 0; round < kRounds / 2; ++round)
      differences.push_back(rounds[round + kRounds / 2] - rounds[round]);
    std::nth_element(differences.begin(), differences.begin() + std::ssize(differences) / 2, differences.end());
    return differences[differences.size() / 2];
  };
  const std::string at = ", " + size.Name();
  table.Add("most memory in use over 400 scene changes" + at, *std::max_element(peaks.begin(), peaks.end()),
            mostMegabytes, "MB");
  table.Add("the heap in use after a change of the last 200, against the same of the first 200" + at, growth(heaps), 5,
            "MB");
  table.Add("the most memory in use at a change of the last 200, against the same of the first 200" + at, growth(peaks),
            5, "MB");
  table.Add("the pictures' textures at their most, against their budget" + at, atlas.GetCounts().mostBytes / kMegabyte,
            atlas.Budget() / kMegabyte, "MB");
  table.Add("the most time a frame spends on uploads, but for a scene's load" + at, 1000 * mostUploading, 4, "ms");
}

int SceneChangesAt(WindowSize size, double mostMegabytes) {
  bench::Table table;
  InLobby(1, size, [&] { MeasureSceneChanges(table, size, mostMegabytes); });
  return 0;
}
const bench::Child smallMemory("memory, small", [] { return SceneChangesAt(kSmall, 300); });
const bench::Child tallMemory("memory, tall", [] { return SceneChangesAt(kTall, 320); });
const bench::Child tallestMemory("memory, tallest", [] { return SceneChangesAt(kTallest, 400); });
const bench::Area memory("memory", [](bench::Table&) {
  for (const char* child : {"memory, small", "memory, tall", "memory, tallest"}) {
    int status = 0;
    waitpid(bench::StartChild(child), &status, 0);
  }
});

}  // namespace
}  // namespace zorvane
