#include "engine/core/scheduler.h"

#include "engine/core/time.h"

namespace zorvane {
namespace {

// Frame times add up with rounding errors; sixty frames of 1/60 s must count as one second.
constexpr double kClockSlack = 1e-5;

double ClockOf(Wait::Kind kind) { return kind == Wait::Kind::RealTime ? Time::RealNow() : Time::Now(); }

}  // namespace

struct Scheduler::Job : Waiter {
  Wait wait = NextFrame();
  double dueAt = 0;
  std::int64_t sleptInFrame = 0;

  // A timer has an action; a routine has frames, the innermost last.
  Action action;
  bool repeats = false;
  std::vector<Routine::Frame> frames;

  ~Job() {
    for (; !frames.empty(); frames.pop_back()) frames.back().destroy();
  }
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Handle Scheduler::StartRoutine(Component& owner, Routine routine) {
  const auto job = jobs.emplace_back(std::make_shared<Job>());
  job->owner = owner;
  job->frames.push_back(routine.Release());
  const Handle handle(job);
  std::erase_if(owner.ownRoutines, [](const Handle& other) { return !other.IsRunning(); });
  owner.ownRoutines.push_back(handle);
  Resume(*job);
  return handle;
}

Handle Scheduler::StartTimer(Component& owner, const Wait& period, bool repeats, Action action) {
  const auto job = jobs.emplace_back(std::make_shared<Job>());
  job->owner = owner;
  job->action = std::move(action);
  job->repeats = repeats;
  job->ended = !job->action;
  Sleep(*job, period);
  return Handle(job);
}

void Scheduler::RunFrame() {
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    Job& job = *jobs[i];
    if (!job.IsLive() || !IsDue(job)) continue;
    if (!job.action) {
      Resume(job);
      continue;
    }
    job.ended = !job.repeats;
    // An interval keeps its beat, but does not make up for beats missed in one long frame.
    job.dueAt = std::max(job.dueAt + job.wait.seconds, ClockOf(job.wait.kind));
    job.action();
  }
}

void Scheduler::RunFixedStep() {
  for (std::size_t i = 0, count = jobs.size(); i < count; ++i) {
    if (jobs[i]->IsLive() && jobs[i]->wait.kind == Wait::Kind::FixedStep) Resume(*jobs[i]);
  }
}

void Scheduler::Sweep() {
  // Freeing a job runs destructors of the game's own, which may start another; the list must be whole by then.
  std::vector<std::shared_ptr<Job>> ended;
  std::erase_if(jobs, [&](const auto& job) {
    if (!job->IsLive()) ended.push_back(job);
    return !job->IsLive();
  });
}

bool Scheduler::IsDue(const Job& job) {
  if (job.sleptInFrame == Time::FrameCount() || job.wait.kind == Wait::Kind::FixedStep) return false;
  if (job.wait.kind == Wait::Kind::Condition) return job.wait.condition();
  return ClockOf(job.wait.kind) + kClockSlack >= job.dueAt;
}

void Scheduler::Sleep(Job& job, const Wait& wait) {
  job.wait = wait;
  job.dueAt = ClockOf(wait.kind) + wait.seconds;
  job.sleptInFrame = Time::FrameCount();
}

void Scheduler::Resume(Job& job) {
  job.wait = Until([] { return false; });  // nothing wakes a job that is running
  while (job.IsLive()) {
    const Routine::Frame frame = job.frames.back();
    frame.resume();
    auto& promise = frame.promise();
    if (frame.done()) {
      frame.destroy();
      job.frames.pop_back();
      if (job.frames.empty()) job.ended = true;
    } else if (promise.inner) {
      job.frames.push_back(std::exchange(promise.inner, {}));
    } else if (!job.IsLive() || promise.wait.kind != Wait::Kind::Condition || !promise.wait.condition()) {
      Sleep(job, promise.wait);
      return;
    }
  }
}

}  // namespace zorvane
