/*
 * Gives each task a thread of its own and keeps it in `tasks` from Start until DeliverFinished
 * takes it out. The thread runs `work`, then sets `finished`; `done` runs later, on the thread
 * that calls DeliverFinished. Await and AbandonRemote only wait, so a task that they waited for
 * still counts as busy.
 */
#include "engine/core/workers.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "platform/http.h"

namespace zorvane {

// A thread a task: there are a few a second at most, and one stuck on the network must not hold up a save.
struct Workers::Task : Waiter {
  TaskKind kind = TaskKind::Local;
  Action work;
  Action done;
  std::atomic<bool> finished = false;
  // Declared last and so destroyed first: its destructor joins while the members that the thread
  // uses still exist.
  std::jthread thread;
};

Workers::Workers() = default;
Workers::~Workers() = default;

Handle Workers::Start(Component& owner, Action work, Action done, TaskKind kind) {
  Task& task = *tasks.emplace_back(std::make_shared<Task>());
  task.owner = owner;
  task.kind = kind;
  task.work = std::move(work);
  task.done = std::move(done);
  task.thread = std::jthread([&task] {
    task.work();
    task.finished = true;
  });
  return Handle(tasks.back());
}

void Workers::DeliverFinished() {
  // Taken off the list before any callback runs, as `done` may call Start and so change `tasks`.
  std::vector<std::shared_ptr<Task>> finished;
  std::erase_if(tasks, [&](const auto& task) {
    if (!task->finished) return false;
    finished.push_back(task);
    return true;
  });
  for (const auto& task : finished) {
    const bool wanted = task->IsLive() && task->done;
    task->ended = true;
    if (wanted) task->done();
  }
}

void Workers::Await(TaskKind kind) {
  for (const auto& task : tasks) {
    if (task->kind == kind && task->thread.joinable()) task->thread.join();
  }
}

void Workers::AbandonRemote() {
  for (const auto& task : tasks) {
    while (task->kind == TaskKind::Remote && !task->finished) {
      // Repeated, since a task may open another request after one was cancelled.
      CancelOpenHttpRequests();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
}

bool Workers::IsBusy(TaskKind kind) const {
  return std::any_of(tasks.begin(), tasks.end(), [kind](const auto& task) { return task->kind == kind; });
}

}  // namespace zorvane
