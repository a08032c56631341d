// Plays the spy game by watching its doors.
//
//   spy-play SCORE [REACTION [TAP]]   shoots spies and boxes until a trophy shows, the game ends or it has SCORE.
//                                     It notices a target after REACTION s (0.4) and needs TAP s a shot (0.2).
//   spy-shoot innocent|hostage [TAPS] plays on until there is one, and shoots it that many times
//   spy-lives COUNT                   fails unless that many lives are left, bonus lives included
#include "arcade/spy/spy_manager.h"
#include "arcade/spy/spy_rules.h"
#include "engine/core/time.h"
#include "playtest/command.h"
#include "playtest/finger.h"
#include "playtest/selector.h"

namespace zorvane::playtest {
namespace {

constexpr double kLongestPlay = 900;

struct Skill {
  double reaction = 0.4;
  double tap = 0.2;
};

SpyManager& SpyGame() {
  SpyManager* game = FindInScene<SpyManager>();
  if (!game) throw std::runtime_error("the spy game is not open");
  return *game;
}

bool IsStanding(const SpyObject& occupant) {
  using enum ESpyObjectState;
  return occupant.currentState == Idle || occupant.currentState == Ready || occupant.currentState == Damage;
}

bool ShieldsItself(const SpyObject& occupant) { return HasHostage(occupant.eSpyType) && !occupant.isNpcRemove; }

// The spy who will fire first, or else a box.
const SpyDoorObject* BestTarget(const SpyManager& game, const Skill& skill) {
  constexpr float kBoxCanWait = 100;
  const SpyDoorObject* best = nullptr;
  float leastTime = 0;
  for (const Ref<SpyDoorObject>& door : game.spyDoorObjects) {
    const SpyObject* occupant = door->Occupant();
    if (!occupant || !IsStanding(*occupant) || occupant->fTime < skill.reaction) continue;
    if (occupant->eSpyType == ESpyType::NPC || ShieldsItself(*occupant)) continue;
    const float time = IsSpy(occupant->eSpyType) ? occupant->fTotalTime - occupant->fTime : kBoxCanWait;
    if (best && time >= leastTime) continue;
    best = door.Get();
    leastTime = time;
  }
  return best;
}

void Shoot(Stage& stage, const SpyDoorObject& door) { Finger(stage).Tap(ScreenRectOf(door.GetNode()).Centre()); }

void PlayUntil(Stage& stage, const Skill& skill, const std::function<bool()>& isDone) {
  const SpyManager& game = SpyGame();
  const double deadline = Time::RealNow() + kLongestPlay;
  double nextShot = 0;
  while (!isDone() && !game.isGameEnd && Time::Scale() > 0 && Time::RealNow() < deadline) {
    const SpyDoorObject* target = Time::Now() >= nextShot ? BestTarget(game, skill) : nullptr;
    if (target) {
      nextShot = Time::Now() + skill.tap;
      Shoot(stage, *target);
    } else {
      stage.Frame();
    }
  }
}

const Command play("spy-play", [](Stage& stage, const Arguments& arguments) {
  Skill skill;
  if (arguments.Count() > 1) skill.reaction = arguments.Number(1);
  if (arguments.Count() > 2) skill.tap = arguments.Number(2);
  const SpyManager& game = SpyGame();
  PlayUntil(stage, skill, [&, goal = arguments.Number(0)] { return game.iScore >= goal; });
  return Json::Object({{"score", game.iScore}, {"round", game.iRound}, {"clock", static_cast<int>(Time::Now())}});
});

const Command shoot("spy-shoot", [](Stage& stage, const Arguments& arguments) {
  const bool wantsHostage = arguments.Word(0) == "hostage";
  const SpyDoorObject* victim = nullptr;
  PlayUntil(stage, {}, [&] {
    for (const Ref<SpyDoorObject>& door : SpyGame().spyDoorObjects) {
      const SpyObject* occupant = door->Occupant();
      if (!occupant || !IsStanding(*occupant)) continue;
      if (wantsHostage ? ShieldsItself(*occupant) : occupant->eSpyType == ESpyType::NPC) victim = door.Get();
    }
    return victim != nullptr;
  });
  if (!victim) throw std::runtime_error(Format("no {0} appeared", arguments.Word(0)));
  const double taps = arguments.Count() > 1 ? arguments.Number(1) : 1;
  for (int tap = 0; tap < taps; ++tap) Shoot(stage, *victim);
  return Json();
});

const Command lives("spy-lives", [](Stage&, const Arguments& arguments) {
  const int left = SpyGame().LivesLeft();
  if (left != arguments.Number(0)) throw std::runtime_error(Format("{0} lives are left", left));
  return Json(left);
});

}  // namespace
}  // namespace zorvane::playtest
