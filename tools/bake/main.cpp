// bake [--strict] <checkout> <output folder>: turns content/ into the files and packs that the game loads.
#include <cstdio>
#include <cstdlib>

#include "bake/maps/maps.h"
#include "bake/project.h"

namespace {

using namespace zorvane::bake;

fs::path CacheFolder() {
  const char* cacheHome = std::getenv("XDG_CACHE_HOME");
  if (cacheHome && *cacheHome) return fs::path(cacheHome) / "zorvane/bake";
  const char* home = std::getenv("HOME");
  return (home ? fs::path(home) / ".cache" : fs::temp_directory_path()) / "zorvane/bake";
}

// The bake deletes what it does not know in its output folder, so it must not be pointed at someone's files.
bool IsOursToFill(const fs::path& output) {
  return !fs::exists(output) || fs::is_empty(output) || fs::exists(output / "Json/StringData.json") ||
         fs::exists(output / "Fonts/Latin.woff") || fs::exists(output / "Icon");
}

}  // namespace

int main(int argc, char** argv) try {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  if ((arguments.size() == 4 || arguments.size() == 5) && arguments[0] == "--preview") {
    const std::string seed = arguments.size() == 5 ? arguments[4] : "";
    PreviewChapter(fs::canonical(arguments[1]), ParseInteger(arguments[2]), arguments[3], seed);
    return EXIT_SUCCESS;
  }
  const bool strict = std::erase(arguments, "--strict") > 0;
  if (arguments.size() != 2) {
    std::fputs(
        "usage: bake [--strict] <checkout> <output folder>\n"
        "       bake --preview <checkout> <chapter> <folder> [seed]\n",
        stderr);
    return EXIT_FAILURE;
  }
  const Options options{fs::canonical(arguments[0]), fs::weakly_canonical(fs::absolute(arguments[1])), CacheFolder(),
                        strict};
  if (!IsOursToFill(options.output)) throw ContentError(arguments[1] + " holds files that no bake made");
  const std::vector<std::string> faults = BakeAll(options);
  for (const std::string& fault : faults) std::fprintf(stderr, "error: %s\n", fault.c_str());
  return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  std::fprintf(stderr, "bake: %s\n", error.what());
  return EXIT_FAILURE;
}
