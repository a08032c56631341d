// Plays the waitlist game by reading its board.
//
//   waitlist-tap FIRST LAST [SECONDS]   taps the tickets with these numbers in order, searching that long for each
#include <stdexcept>

#include "arcade/waitlist/waitlist_paper.h"
#include "playtest/command.h"
#include "playtest/finger.h"
#include "playtest/selector.h"

namespace zorvane::playtest {
namespace {

Node& PaperNumbered(int number) {
  for (const WaitlistPaper* paper : FindAll<WaitlistPaper>("WaitlistPaper")) {
    if (paper->txNum->GetText() == std::to_string(number)) return paper->GetNode();
  }
  throw std::runtime_error(Format("no ticket shows {0}", number));
}

const Command tap("waitlist-tap", [](Stage& stage, const Arguments& arguments) {
  for (int number = static_cast<int>(arguments.Number(0)); number <= arguments.Number(1); ++number) {
    if (arguments.Count() > 2) stage.Wait(arguments.Number(2));
    Finger(stage).Tap(PaperNumbered(number));
  }
  return Json(TextOf(*FindNode("txPlayTime")));
});

}  // namespace
}  // namespace zorvane::playtest
