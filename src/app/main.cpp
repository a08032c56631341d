/*
 * Starts the player's program: the command line becomes device options, then the device, window,
 * renderer and game are built and the frame loop runs until it ends. Asking for help or the
 * version returns before any of these is made. A start error is shown to the player and gives exit
 * code 1, a word that is not understood gives 2.
 */
#include <cstdio>
#include <random>
#include <string_view>

#include "app/frame_loop.h"
#include "app/game.h"
#include "engine/draw/renderer.h"
#include "platform/device.h"
#include "platform/window.h"

namespace zorvane {
namespace {

constexpr const char* kUsage = R"(Zorvane, a hidden-object game.

Usage: zorvane [options]
  --data DIR       keep saves and settings in DIR (default: $XDG_DATA_HOME/zorvane)
  --services URL   use the service host at URL instead of the built-in one
  --offline        play as if there were no network
  --version        print the version
  --help           print this
)";

// Locals are destroyed in reverse order, so the game saves and ends while the renderer, window and
// device still exist. Keep the order of declaration.
void Play(const DeviceOptions& options) {
  Device device(options);
  Window window(Window::Kind::Shown, "Zorvane");
  Renderer renderer(&window);
  Game game(std::random_device{}());
  if (const auto icon = Bitmap::Load("Ui/AppIcon.png")) window.SetIcon(icon->pixels.data(), icon->width, icon->height);

  for (FrameLoop loop(window, renderer, game); loop.Step();) {
  }
}

int Run(int argc, char** argv) {
  DeviceOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    // An option that needs a value but comes last matches no branch of its own, so "zorvane
    // --data" ends in the error below.
    const bool hasValue = i + 1 < argc;
    if (word == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (word == "--version") {
      std::printf("Zorvane %s\n", Settings::Load(ConfigFolder() + "/settings.json", "").appVersion.c_str());
      return 0;
    } else if (word == "--data" && hasValue) {
      options.dataFolder = argv[++i];
    } else if (word == "--services" && hasValue) {
      options.servicesUrl = argv[++i];
    } else if (word == "--offline") {
      options.offline = true;
    } else {
      std::fprintf(stderr, "zorvane: cannot make sense of \"%s\"; try --help\n", argv[i]);
      return 2;
    }
  }
  Play(options);
  return 0;
}

}  // namespace
}  // namespace zorvane

int main(int argc, char** argv) {
  try {
    return zorvane::Run(argc, argv);
  } catch (const zorvane::StartError& error) {
    zorvane::ShowStartProblem("Zorvane", error.what());
    return 1;
  }
}
