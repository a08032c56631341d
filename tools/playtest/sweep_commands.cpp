// For scripts that play one road many times over, ending it in a different place each time:
//
//   frames                 how many frames have run since the program started
//   if NODE COMMAND...     runs the command when the node shows within three seconds, and answers whether it did. A
//                          NODE with spaces stands in double quotes.
//   if PATH OP JSON then COMMAND...   the same when the records hold, as `expect` would have them
#include "playtest/command.h"
#include "playtest/record_commands.h"
#include "playtest/selector.h"
#include "playtest/stage.h"

namespace zorvane::playtest {
namespace {

constexpr double kPatienceOfIf = 3;

const Command frames("frames", [](Stage& stage, const Arguments&) { return Json(stage.FramesRun()); });

bool RecordsHold(const Arguments& arguments, std::size_t then) {
  try {
    ExpectRecord(arguments.Word(0), arguments.Word(1), arguments.Rest(2, then));
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

const Command onlyIf("if", [](Stage& stage, const Arguments& arguments) {
  for (std::size_t then = 3; then + 1 < arguments.Count(); ++then) {
    if (arguments.Word(then) != "then") continue;
    if (!RecordsHold(arguments, then)) return Json(false);
    RunCommand(stage, arguments.Rest(then + 1));
    return Json(true);
  }
  const std::string selector = arguments.Word(0);
  if (!stage.TryUntil([&] { return FindNode(selector) != nullptr; }, kPatienceOfIf)) return Json(false);
  RunCommand(stage, arguments.Rest(1));
  return Json(true);
});

}  // namespace
}  // namespace zorvane::playtest
