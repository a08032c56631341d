// Plays the rock-paper-scissors game by looking at the two hands on the screen.
//
//   rsp-answer TURNS [SECONDS]   answers that many deals rightly, each after thinking that long; closes trophy popups
//   rsp-keys TURNS [SECONDS]     the same on the arrow keys
//   rsp-miss                     answers one deal wrongly
#include "arcade/rsp/rsp_manager.h"
#include "playtest/command.h"
#include "playtest/finger.h"
#include "playtest/selector.h"

namespace zorvane::playtest {
namespace {

// Answers deals by comparing the sprites of the two hands, and carries the result as a pair of
// presses. The two answering commands share one loop of look, think, press and await the verdict,
// and differ in the press function handed to Answering. The miss goes through it once, without the
// pause and with the presses turned wrong.
constexpr double kUsualThought = 0.3;

struct Presses {
  bool win = false;
  bool lose = false;
};

// Closes trophies while it waits for a deal. Hands are told by how their sprite keys end: mine in
// Rock gives a win against Scissors and a loss against Paper, while Rock against Rock fits no pair
// and gives both presses.
Presses LookAtNextDeal(Stage& stage) {
  const auto isDealt = [&] {
    if (FindNode("PopupBoxTrophy")) Finger(stage).Tap("PopupBoxTrophy/OnClickClose");
    const RSPManager* game = FindInScene<RSPManager>();
    return game && game->IsAnswerOpen();
  };
  stage.Until(isDealt, "a deal");

  const RSPHandsGroup& hands = *FindInScene<RSPHandsGroup>();
  const std::string mine = hands.imgPlayerHand->GetSprite().Key();
  const std::string frogs = hands.imgEnemyHand->GetSprite().Key();
  for (const auto& [winner, loser] : {std::pair{"Rock", "Scissors"}, {"Scissors", "Paper"}, {"Paper", "Rock"}}) {
    if (mine.ends_with(winner) && frogs.ends_with(loser)) return {.win = true};
    if (frogs.ends_with(winner) && mine.ends_with(loser)) return {.lose = true};
  }
  return {.win = true, .lose = true};
}

void PressButtons(Stage& stage, Presses presses) {
  // A draw needs both buttons down together, hence two fingers; the left lifts only after the
  // right has gone down.
  Finger left(stage, 0);
  Finger right(stage, 1);
  const Vec2 win = left.Reach(std::string("btWin"));
  const Vec2 lose = right.Reach(std::string("btLose"));
  if (presses.win) left.Down(win);
  if (presses.lose) right.Down(lose);
  if (presses.win) left.Up(win);
  if (presses.lose) right.Up(lose);
}

void PressKeys(Stage& stage, Presses presses) {
  if (presses.win) KeyDown(Key::Left);
  if (presses.lose) KeyDown(Key::Right);
  stage.Frame();
  if (presses.win) KeyUp(Key::Left);
  if (presses.lose) KeyUp(Key::Right);
}

// Without this wait the next look could find the same deal still open and answer it twice.
void AwaitVerdict(Stage& stage) {
  stage.Until([] { return !FindInScene<RSPManager>()->IsAnswerOpen(); }, "the verdict");
}

Command::Run Answering(void (*press)(Stage&, Presses)) {
  return [press](Stage& stage, const Arguments& arguments) {
    for (int turn = 0; turn < arguments.Number(0); ++turn) {
      const Presses right = LookAtNextDeal(stage);
      stage.Wait(arguments.Count() > 1 ? arguments.Number(1) : kUsualThought);
      press(stage, right);
      AwaitVerdict(stage);
    }
    return Json(TextOf(*FindNode("txTotalScore")));
  };
}

const Command answer("rsp-answer", Answering(PressButtons));
const Command keys("rsp-keys", Answering(PressKeys));
const Command miss("rsp-miss", [](Stage& stage, const Arguments&) {
  const Presses right = LookAtNextDeal(stage);
  // A win becomes lose alone, and a loss or a draw becomes win alone, so there is one press and it
  // is the wrong one.
  PressButtons(stage, {.win = right.lose, .lose = !right.lose});
  AwaitVerdict(stage);
  return Json();
});

}  // namespace
}  // namespace zorvane::playtest
