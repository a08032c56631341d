// Routines for one-off movements whose ends are known only at run time. Start one, or await it inside another:
//
//   co_await MoveTo(coin, purse->WorldPosition(), 0.5f);
//   StartRoutine(Tween(0.8f, [this](float t) { gauge->fillAmount = t; }));
#pragma once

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

}  // namespace zorvane
