/*
 * Tracks whether a component runs, and hands its timers, routines and tasks to the world with the
 * component as their owner. Refresh compares the wanted state with the present one and calls the
 * hooks on a change, so a repeated call without a change does nothing. Destroy ends the same
 * cycle.
 */
#include "engine/core/component.h"

#include <typeinfo>

#include "engine/core/node.h"
#include "engine/core/scheduler.h"
#include "engine/core/workers.h"
#include "engine/core/world.h"
#include "platform/class_name.h"

namespace zorvane {

std::string Component::ClassName() const { return ClassNameOf(typeid(*this)); }

void Component::SetActive(bool active) { ownerNode->SetActive(active); }

void Component::SetEnabled(bool enabled) {
  enabledSelf = enabled;
  // Without a node yet, the flag is just stored for a later Refresh.
  if (ownerNode) Refresh();
}

Handle Component::StartRoutine(Routine routine) {
  return World::Current().GetScheduler().StartRoutine(*this, std::move(routine));
}

void Component::StopAllRoutines() {
  for (Handle& routine : ownRoutines) routine.Stop();
  ownRoutines.clear();
}

Handle Component::After(double seconds, Action action) {
  return World::Current().GetScheduler().StartTimer(*this, Seconds(seconds), false, std::move(action));
}

Handle Component::AfterReal(double seconds, Action action) {
  return World::Current().GetScheduler().StartTimer(*this, RealSeconds(seconds), false, std::move(action));
}

Handle Component::Every(double seconds, Action action) {
  return World::Current().GetScheduler().StartTimer(*this, Seconds(seconds), true, std::move(action));
}

Handle Component::EveryReal(double seconds, Action action) {
  return World::Current().GetScheduler().StartTimer(*this, RealSeconds(seconds), true, std::move(action));
}

Handle Component::StartTask(Action work, Action done, TaskKind kind) {
  return World::Current().GetWorkers().Start(*this, std::move(work), std::move(done), kind);
}

// A disabled component still gets Awake once its node is active; the enabled flag holds back
// OnEnable and the queued start. The state is set ahead of the hooks, so a Refresh from inside one
// does not repeat it.
void Component::Refresh() {
  if (IsDestroyed()) return;
  if (!awake && ownerNode->IsActiveInWorld()) {
    awake = true;
    World::Current().Enlist(*this);
    Awake();
  }
  // Awake may have hidden or destroyed the node.
  const bool shouldRun = !IsDestroyed() && enabledSelf && ownerNode->IsActiveInWorld();
  if (shouldRun == running) return;
  running = shouldRun;
  if (running) {
    World::Current().QueueStart(*this);
    OnEnable();
  } else {
    OnDisable();
  }
}

void Component::Destroy() {
  if (IsDestroyed()) return;
  // Marked before the hooks, so that a Destroy from inside them returns at once. OnDisable is for
  // a running component, OnDestroy for one that had Awake.
  MarkDestroyed();
  if (std::exchange(running, false)) OnDisable();
  if (awake) OnDestroy();
}

}  // namespace zorvane
