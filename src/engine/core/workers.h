// Runs slow work (files, the network) off the main thread and hands the results back to it at the start of a frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace zorvane {

class Workers {
 public:
  Workers();
  ~Workers();  // waits for the work under way

  Handle Start(Component& owner, Action work, Action done, TaskKind kind);

  // Calls back for the tasks that have finished, in the order in which they were started.
  void DeliverFinished();
  // Blocks until every task of that kind has done its work.
  void Await(TaskKind kind);
  // Cancels the requests of the Remote tasks until all have ended, so that quitting never waits for a silent host.
  void AbandonRemote();
  bool IsBusy(TaskKind kind) const;

 private:
  struct Task;
  std::vector<std::shared_ptr<Task>> tasks;
};

}  // namespace zorvane
