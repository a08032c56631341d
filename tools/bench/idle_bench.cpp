// What the game costs while nobody plays: the lobby left alone in a real window of 1080 x 1920, with and without a
// popup open, against a bare SDL program that only clears and presents a window of that size at 60 frames a second,
// both running at the same time. Without a display of its own the area starts a virtual one.
#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/frame_loop.h"
#include "app/game.h"
#include "bench.h"
#include "engine/draw/renderer.h"
#include "foundation/popup/popup_box.h"
#include "foundation/save/save_manager.h"
#include "foundation/scenes.h"
#include "foundation/user_manager.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/window.h"

namespace zorvane {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int kWindowWidth = 1080;
constexpr int kWindowHeight = 1920;
// A desktop on which the game's own window comes out at that size.
constexpr const char* kScreen = "1200x2160x24";
constexpr Seconds kSettling{3};
constexpr Seconds kUntouched{8};  // longer than the game waits before it calms its motion
constexpr Seconds kMeasured{10};
constexpr const char* kReadyVariable = "ZORVANE_BENCH_READY";

// Clears the window and shows it, every frame.
int Bare() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                                        kWindowHeight, SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) return 1;
  for (auto frameStart = SteadyClock::now();;
       frameStart += std::chrono::duration_cast<SteadyClock::duration>(Seconds(1.0 / 60))) {
    std::this_thread::sleep_until(frameStart);
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) return 0;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  }
}

// The player's program on a new data folder, taken to the lobby and left there. Says that it is there by making the
// file that the parent named.
int Lobby(bool withPopup) {
  const TemporaryFolder folder;
  const Device device({.dataFolder = folder.Path(), .offline = true});
  Window window(Window::Kind::Shown, "Zorvane");
  if (window.Width() != kWindowWidth || window.Height() != kWindowHeight) return 4;
  Renderer renderer(&window);
  Game game(1);
  bool answered = false;
  std::optional<SteadyClock::time_point> inLobby;
  bool ready = false;
  for (FrameLoop loop(window, renderer, game); loop.Step();) {
    if (!answered && SaveManager::Instance().isFirstLoadDone) {
      answered = true;
      User().isPushPopup = true;
      User().userInfo.isGuideLobby = true;
      // The promotion greets the first visit of a day.
      User().isShowedGlorpcakePopup = !withPopup;
    }
    if (!inLobby && CurrentScene() == ESceneType::Lobby) inLobby = SteadyClock::now();
    if (!inLobby || ready) continue;
    if (SteadyClock::now() < *inLobby + kSettling) {
      if (!withPopup) PopupBox::Instance().AllClosePopup();
      continue;
    }
    ready = true;
    if (withPopup && PopupBox::Instance().GetPopupCount() == 0) return 3;
    if (const char* path = std::getenv(kReadyVariable)) std::ofstream(path) << "ready\n";
  }
  return 0;
}

// User and system time of a process and its threads, in seconds.
double CpuSeconds(int process) {
  std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
  std::string line;
  std::getline(stat, line);
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  for (int index = 3; fields >> field && index <= 15; ++index) {
    if (index >= 14) ticks += std::stod(field);
  }
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void End(int process) {
  if (process <= 0) return;
  kill(process, SIGTERM);
  int status = 0;
  waitpid(process, &status, 0);
}

// A virtual display, told apart by the number that it chose itself. Empty when there is already one.
struct Display {
  int server = -1;
  std::string name;

  Display() {
    if (const char* display = std::getenv("DISPLAY"); display && *display) return;
    int ends[2];
    if (pipe(ends) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 3);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> words = {"Xvfb", "-displayfd", "3", "-screen", "0", kScreen, "-nolisten", "tcp"};
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    if (posix_spawnp(&server, "Xvfb", &actions, nullptr, arguments.data(), environ) != 0) server = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    std::string number;
    for (char c; read(ends[0], &c, 1) == 1 && c != '\n';) number += c;
    close(ends[0]);
    if (!number.empty()) name = ":" + number;
  }
  ~Display() { End(server); }
};

struct Figures {
  double game = 0;  // of a core
  double bare = 0;
};

std::optional<Figures> MeasureBeside(bool withPopup, const std::vector<std::string>& environment) {
  const TemporaryFolder folder;
  const std::string readyFile = folder.PathOf("ready");
  std::vector<std::string> variables = environment;
  variables.push_back(std::string(kReadyVariable).append("=").append(readyFile));
  const int game = bench::StartChild(withPopup ? "lobby with a popup" : "lobby", variables);
  const auto deadline = SteadyClock::now() + std::chrono::minutes(2);
  while (!FileExists(readyFile) && SteadyClock::now() < deadline && waitpid(game, nullptr, WNOHANG) == 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  if (!FileExists(readyFile)) {
    End(game);
    return std::nullopt;
  }
  const int bare = bench::StartChild("bare", variables);
  std::this_thread::sleep_for(kUntouched);
  const double gameBefore = CpuSeconds(game);
  const double bareBefore = CpuSeconds(bare);
  std::this_thread::sleep_for(kMeasured);
  Figures figures{(CpuSeconds(game) - gameBefore) / kMeasured.count(),
                  (CpuSeconds(bare) - bareBefore) / kMeasured.count()};
  End(game);
  End(bare);
  return figures;
}

void Measure(bench::Table& table) {
  const Display display;
  std::vector<std::string> environment = {"SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"};
  if (!display.name.empty()) environment.push_back(std::string("DISPLAY=").append(display.name));
  for (const bool withPopup : {false, true}) {
    const char* name =
        withPopup ? "1080x1920, the lobby untouched, the promotion open" : "1080x1920, the lobby untouched";
    const std::optional<Figures> figures = MeasureBeside(withPopup, environment);
    if (!figures) {
      std::printf("  %s: the game did not reach the lobby in a window of that size\n", name);
      continue;
    }
    char row[128];
    std::snprintf(row, sizeof row, "%s: CPU, %% of a core (a bare SDL program beside it: %.0f)", name,
                  100 * figures->bare);
    table.Add(row, 100 * figures->game, 100 * figures->bare, "%");
    table.Add("the same against the bare SDL program", figures->game / figures->bare, 1, "x");
  }
}

const bench::Area area("idle", Measure);
const bench::Child bareChild("bare", Bare);
const bench::Child lobbyChild("lobby", [] { return Lobby(false); });
const bench::Child popupChild("lobby with a popup", [] { return Lobby(true); });

}  // namespace
}  // namespace zorvane
