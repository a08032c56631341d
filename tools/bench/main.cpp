// bench [AREA]: measures every area, or the one named. bench --child NAME runs one of the areas' own programs.
#include <spawn.h>
#include <algorithm>
#include <chrono>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench.h"

namespace zorvane::bench {
namespace {

// Areas register from constructors of globals in other files, whose order is not fixed. A static
// inside the function is made on first use, so it exists by then. The map also sorts the areas by
// name, which is the order they run in.
std::map<std::string, std::function<void(Table&)>>& Areas() {
  static std::map<std::string, std::function<void(Table&)>> areas;
  return areas;
}

std::map<std::string, std::function<int()>>& Children() {
  static std::map<std::string, std::function<int()>> children;
  return children;
}

}  // namespace

// A second child of the same name would be ignored, as emplace keeps the first.
Child::Child(std::string_view name, std::function<int()> run) { Children().emplace(name, std::move(run)); }

int StartChild(std::string_view name, const std::vector<std::string>& environment) {
  std::fflush(stdout);  // what was printed comes before what the child prints
  std::vector<std::string> words = {"bench", "--child", std::string(name)};
  std::vector<char*> arguments;
  // These pointers lead into the strings of `words`, which must not change or go away before the
  // spawn.
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  // The given variables go before the inherited ones, so a lookup that stops at the first match
  // finds the given value.
  std::vector<std::string> variables = environment;
  for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
  std::vector<char*> pointers;
  for (std::string& variable : variables) pointers.push_back(variable.data());
  pointers.push_back(nullptr);
  pid_t child = 0;
  // Starts the running program's own file, wherever it lies. Gives -1 when that fails.
  if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments.data(), pointers.data()) != 0) return -1;
  return child;
}

Area::Area(std::string_view name, std::function<void(Table&)> measure) { Areas().emplace(name, std::move(measure)); }

void Table::Add(std::string_view name, double figure, double target, std::string_view unit) {
  // The views are copied into strings because %s needs an ending zero. A figure equal to its
  // target gets no mark.
  std::printf("  %-62s %10.3f %10.3f  %s%s\n", std::string(name).c_str(), figure, target, std::string(unit).c_str(),
              figure > target ? "  (over)" : "");
  std::fflush(stdout);
}

double Milliseconds(const std::function<void()>& work, int runs) {
  using Clock = std::chrono::steady_clock;
  work();
  std::vector<double> times(runs);
  for (double& time : times) {
    const Clock::time_point start = Clock::now();
    work();
    time = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }
  // The middle of the sorted times: index 25 of 51, or 5 of 11. `runs` must be at least 1.
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace zorvane::bench

int main(int argc, char** argv) {
  using namespace zorvane::bench;
  // Checked before the areas, so a child prints no table. Its result becomes the exit code; an
  // unknown name gives 2.
  if (argc == 3 && std::string_view(argv[1]) == "--child") {
    const auto child = Children().find(argv[2]);
    return child == Children().end() ? 2 : child->second();
  }
  const std::string wanted = argc > 1 ? argv[1] : "";
  if (!wanted.empty() && !Areas().contains(wanted)) {
    std::fprintf(stderr, "There is no benchmark area \"%s\".\n", wanted.c_str());
    return 1;
  }
  std::printf("%-64s %10s %10s\n", "name", "figure", "target");
  Table table;
  for (const auto& [name, measure] : Areas()) {
    if (!wanted.empty() && name != wanted) continue;
    std::printf("%s\n", name.c_str());
    measure(table);
  }
}
