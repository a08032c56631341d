// The benchmarks print one table of name, figure and target. An area adds one file beside this one:
//
//   const bench::Area area("saves", [](bench::Table& table) {
//     table.Add("write a block", bench::Milliseconds([&] { ... }), 1, "ms");
//   });
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane::bench {

class Table {
 public:
  // Prints the row at once. The figure should not be above the target; one that is gets a mark, and fails nothing.
  void Add(std::string_view name, double figure, double target, std::string_view unit);
};

// Makes an area known to the program. Areas run one after another, so each may make its own Device and World.
struct Area {
  Area(std::string_view name, std::function<void(Table&)> measure);
};

// A program of its own inside the bench, which an area starts with StartChild and ends with SIGTERM. `run` returns the
// exit code.
struct Child {
  Child(std::string_view name, std::function<int()> run);
};
// Starts the bench again as that child, with the environment given to it here added to its own. Returns its process id.
int StartChild(std::string_view name, const std::vector<std::string>& environment = {});

// The median time of `runs` calls, after one call to warm up.
double Milliseconds(const std::function<void()>& work, int runs = 51);

}  // namespace zorvane::bench
