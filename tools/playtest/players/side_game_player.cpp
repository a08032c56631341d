// Plays whichever of Lulo's games is open, once it has been started.
//
//   side-game win|lose   plays it to that end, and returns as the banner shows
//   answer right|wrong   gives one answer in the quiz or the cone game, or presses one button under the hat tower
#include <stdexcept>

#include "playtest/command.h"
#include "playtest/finger.h"
#include "playtest/selector.h"
#include "sidegames/games/cone_game.h"
#include "sidegames/games/dynamite_game.h"
#include "sidegames/games/hat_game.h"
#include "sidegames/games/quiz_game.h"
#include "sidegames/games/rocket_game.h"
#include "sidegames/games/stopwatch_game.h"

namespace zorvane::playtest {
namespace {

// Plays a running side game by reading its state from the scene and pressing at a moment that wins
// or loses. Move finds the game's real type and calls the MoveIn overload for it, which makes one
// move. A single answer asks for one such move; a whole game repeats them while it runs, then
// compares the banner with the wanted end.
constexpr double kThinkingTime = 0.25;

bool IsShown(const Node& node) { return node.IsActiveInWorld(); }

// Waits with the finger over the button, to press it in the very next frame.
void PressWhen(Stage& stage, const std::string& button, const std::function<bool()>& isMoment) {
  Finger finger(stage);
  const Vec2 point = finger.Reach(button);
  stage.Until(isMoment, "the moment for " + button);
  finger.Tap(point);
}

// The success mark of the last answer must be gone first, or the tap could go to a question
// already answered. To be wrong, it takes the first button that is not the answer.
void MoveIn(Stage& stage, PopupBoxLuloShopQuiz& quiz, bool right) {
  stage.Until([&] { return !IsShown(*quiz.SuccessGroup); }, "a question");
  stage.Wait(kThinkingTime);
  for (const Ref<LuloShopQuizAnswer>& button : quiz.luloShopQuizAnswers) {
    if (button->isAnswer == right) return Finger(stage).Tap(button->GetNode());
  }
}

void MoveIn(Stage& stage, PopupBoxLuloShopCone& cone, bool right) {
  // The game may end during this wait, so that ends the wait too; the thinking pause is followed
  // by the same check.
  stage.Until([&] { return !cone.IsRunning() || (IsShown(*cone.objFlyer) && IsShown(*cone.btSelectGroup)); }, "a deal");
  stage.Wait(kThinkingTime);
  if (!cone.IsRunning()) return;
  for (const Ref<LuloShopConeButton>& card : cone.luloShopConeButtons) {
    if ((card->imgFO->GetSprite() == cone.imgMoveFO->GetSprite()) == right) return Finger(stage).Tap(card->GetNode());
  }
}

void MoveIn(Stage& stage, PopupBoxLuloShopHat& hats, bool right) {
  stage.Wait(kThinkingTime);
  if (!hats.IsRunning()) return;
  // A shown count of 5 gives 4 and looks at imgHats[3]; a count of 1 gives 0, and kGrumbosHat is
  // the one to press. A wrong press takes the next kind, and kHatKinds wraps round to 1.
  const int onTower = std::stoi(hats.txHatsLeft->GetText()) - 1;
  const int kind = onTower > 0 ? hats.imgHats[onTower - 1]->num : kGrumbosHat;
  Finger(stage).Tap(Format("PopupBoxLuloShopHat/OnClickButton#{0}", right ? kind : kind % kHatKinds + 1));
}

void MoveIn(Stage& stage, PopupBoxLuloShopDynamite& dynamite, bool right) {
  const Fuse& fuse = *dynamite.fuse;
  PressWhen(stage, "OnClickStop", [&] { return !right || fuse.left <= fuse.target; });
}

void MoveIn(Stage& stage, PopupBoxLuloShopCarrotRocket& rocket, bool right) {
  PressWhen(stage, "OnClickStopRocket", [&] {
    const bool isFlying = IsShown(*rocket.Fx_Fire) && !IsShown(rocket.ResultGroup->GetNode());
    return isFlying && (!right || rocket.imgRocket->position.y >= rocket.imgAim->position.y);
  });
  // This rocket's result has to clear, or the game to end, before the caller looks at the game
  // again.
  stage.Until([&] { return !rocket.IsRunning() || !IsShown(rocket.ResultGroup->GetNode()); }, "the next rocket");
}

void MoveIn(Stage& stage, PopupBoxLuloStopWatch& duel, bool right) {
  Finger(stage).Tap("OnClickTimerStart");
  PressWhen(stage, "OnClickTimerStop", [&] {
    const std::string& shown = duel.txTimer->GetText();
    // Reads the character just before the last tag, so a text such as 12<b>38</b> gives 8, a
    // moment to win. The text must have a tag right after its last digit.
    const int digit = shown[shown.rfind('<') - 1] - '0';
    return right ? digit >= 8 : digit == 0;
  });
}

// A pointer cast gives null for the wrong type, so the fold calls just the fitting overload. A
// game type left out of the list gets no move.
template <class... Games>
void MoveInOneOf(Stage& stage, SideGame& game, bool right) {
  const auto tryAs = [&](auto* typed) {
    if (typed) MoveIn(stage, *typed, right);
  };
  (tryAs(dynamic_cast<Games*>(&game)), ...);
}

void Move(Stage& stage, SideGame& game, bool right) {
  MoveInOneOf<PopupBoxLuloShopQuiz, PopupBoxLuloShopCone, PopupBoxLuloShopHat, PopupBoxLuloShopDynamite,
              PopupBoxLuloShopCarrotRocket, PopupBoxLuloStopWatch>(stage, game, right);
}

SideGame& RunningGame(Stage& stage) {
  stage.Until([] { return FindInScene<SideGame>() && FindInScene<SideGame>()->IsRunning(); }, "a running side game");
  return *FindInScene<SideGame>();
}

bool Choice(const Arguments& arguments, const std::string& yes, const std::string& no) {
  const std::string word = arguments.Word(0);
  if (word != yes && word != no) throw std::runtime_error(Format("say {0} or {1}", yes, no));
  return word == yes;
}

const Command answer("answer", [](Stage& stage, const Arguments& arguments) {
  Move(stage, RunningGame(stage), Choice(arguments, "right", "wrong"));
  return Json();
});

const Command play("side-game", [](Stage& stage, const Arguments& arguments) {
  // Read before the wait for a game, so that a mistyped word fails at once.
  const bool toWin = Choice(arguments, "win", "lose");
  SideGame& game = RunningGame(stage);
  while (game.IsRunning()) Move(stage, game, toWin);
  stage.Until([&] { return IsShown(*game.imgSuccessDone) || IsShown(game.FailGroup->GetNode()); }, "the game's end");
  if (IsShown(*game.imgSuccessDone) != toWin)
    throw std::runtime_error(toWin ? "the game was lost" : "the game was won");
  return Json();
});

}  // namespace
}  // namespace zorvane::playtest
