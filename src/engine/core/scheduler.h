// Keeps the timers and routines of all components and wakes those that are due, in the order in which they started.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace zorvane {

class Scheduler {
 public:
  Scheduler();
  ~Scheduler();

  Handle StartRoutine(Component& owner, Routine routine);
  Handle StartTimer(Component& owner, const Wait& period, bool repeats, Action action);

  void RunFrame();
  void RunFixedStep();
  // Frees what has ended. Never called while a routine is running, so a routine may stop itself.
  void Sweep();

 private:
  struct Job;

  static bool IsDue(const Job& job);
  static void Sleep(Job& job, const Wait& wait);
  static void Resume(Job& job);

  std::vector<std::shared_ptr<Job>> jobs;
};

}  // namespace zorvane
