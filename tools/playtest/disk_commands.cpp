// For scripts that are hard on the saves:
//
//   save-all                     writes every block, and runs frames until that is done
//   disk full|read-only|sound    makes every later write to the data folder fail in that way, or work again
//   die                          ends the game at once, as a kill would: nothing is written, flushed or answered
//   die after FRAMES             the same, at the end of the FRAMES-th frame from now
//   die at write N               the same, right after the N-th lasting step in the data folder from now: a file
//                                written and flushed, renamed or removed, on whichever thread made it
#include <atomic>
#include <csignal>
#include <memory>

#include "foundation/save/save_manager.h"
#include "platform/device.h"
#include "playtest/command.h"
#include "playtest/stage.h"

namespace zorvane::playtest {
namespace {

[[noreturn]] void Die() {
  std::raise(SIGKILL);
  std::_Exit(137);  // not reached: SIGKILL cannot be caught
}

const Command saveAll("save-all", [](Stage& stage, const Arguments&) {
  SaveAll();
  stage.Until([] { return !SaveManager::Instance().IsSaving(); }, "the blocks to be written");
  return Json();
});

const Command disk("disk", [](Stage&, const Arguments& arguments) {
  const std::string state = arguments.Word(0);
  if (state != "full" && state != "read-only" && state != "sound") throw std::runtime_error("unknown state: " + state);
  SetWriteFailureHook([state](WriteStep step, const std::string&) {
    if (state == "full") return step == WriteStep::Write;
    return state == "read-only" && step != WriteStep::Write && step != WriteStep::Flush;
  });
  return Json();
});

const Command die("die", [](Stage& stage, const Arguments& arguments) {
  if (arguments.Count() == 0) Die();
  const std::string when = arguments.Rest(0, arguments.Count() - 1);
  const double number = arguments.Number(arguments.Count() - 1);
  if (number < 1 || number != static_cast<long>(number)) throw std::runtime_error("the count must be 1 or more");
  if (when == "after") {
    stage.AfterEachFrame([left = static_cast<long>(number)]() mutable {
      if (--left == 0) Die();
    });
  } else if (when == "at write") {
    const std::string folder = JoinPath(Device::Current().DataFolder(), "");
    SetLastingStepHook(
        [folder, left = std::make_shared<std::atomic<long>>(number)](LastingStep, const std::string& path) {
          if (path.starts_with(folder) && --*left == 0) Die();
        });
  } else {
    throw std::runtime_error("die, die after FRAMES or die at write N");
  }
  return Json();
});

}  // namespace
}  // namespace zorvane::playtest
