// For scripts that are hard on the saves:
//
//   save-all                     writes every block, and runs frames until that is done
//   disk full|read-only|sound    makes every later write to the data folder fail in that way, or work again
#include "foundation/save/save_manager.h"
#include "playtest/command.h"
#include "playtest/stage.h"

namespace zorvane::playtest {
namespace {

const Command saveAll("save-all", [](Stage& stage, const Arguments&) {
  SaveAll();
  stage.Until([] { return !SaveManager::Instance().IsSaving(); }, "the blocks to be written");
  return Json();
});

const Command disk("disk", [](Stage&, const Arguments& arguments) {
  const std::string state = arguments.Word(0);
  if (state != "full" && state != "read-only" && state != "sound") throw std::runtime_error("unknown state: " + state);
  SetWriteFailureHook([state](WriteStep step, const std::string&) {
    return state != "sound" && step == (state == "full" ? WriteStep::Write : WriteStep::Create);
  });
  return Json();
});

}  // namespace
}  // namespace zorvane::playtest
