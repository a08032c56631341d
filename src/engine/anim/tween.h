// Routines for one-off movements whose ends are known only at run time. Start one, or await it inside another:
//
//   co_await MoveTo(coin, purse->WorldPosition(), 0.5f);
//   StartRoutine(Tween(0.8f, [this](float t) { gauge->fillAmount = t; }));
#pragma once

#include <cstdint>
#include <functional>

#include "engine/anim/ease.h"
#include "engine/core/node.h"

namespace zorvane {

enum class Clock { Game, Real };

// Calls `apply` with the eased progress: at once with 0, every frame, and last with 1. To await it, name the lambda
// first (see "engine/core/routine.h").
Routine Tween(float seconds, std::function<void(float)> apply, Ease ease = Ease::Linear, Clock clock = Clock::Game);

// These do nothing more once the node is gone. `arc` bows the way upward by that share of its length.
Routine MoveTo(Ref<Node> node, Vec2 world, float seconds, Ease ease = Ease::InOut, float arc = 0);
Routine ScaleTo(Ref<Node> node, float scale, float seconds, Ease ease = Ease::Out);
Routine FadeTo(Ref<Node> node, float alpha, float seconds);

// Counts the steps of one-off movements: tweens, clips that do not loop and bursts of particles that do not repeat.
// What loops or moves by itself forever (clouds, shine, bobbing) does not count, so a change in this count tells that
// something happened on the screen.
std::uint64_t OneOffMotionSteps();
void NoteOneOffMotionStep();

}  // namespace zorvane
