// The atlas's decoding: jobs that turn a picture's file into the levels to store, and the workers that run them.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "engine/core/crew.h"
#include "engine/draw/atlas.h"

namespace zorvane {

// One picture to decode, by a worker or by whoever needs it first.
struct Atlas::Job {
  static constexpr int kLevelsAhead =
      1;  // stored along with the one asked for, so that shrinking needs no second decoding

  Request request;
  int keptLevel = -1;  // stored where it is not evicted
  int ahead = kLevelsAhead;
  std::atomic<bool> claimed = false;
  std::vector<Bitmap> levels;     // empty once stored
  std::vector<Outline> outlines;  // of each level
  std::size_t bytes = 0;
  std::int64_t askedAt = 0;                     // the last frame that wanted it drawn
  bool roomless = false;                        // done, and waiting for room or for a frame with time for it
  std::int64_t retriedAt = 0;                   // the frame in which a snapshot last tried to store it
  std::atomic<std::size_t>* waiting = nullptr;  // what counts the decoded levels that wait, if anything
  std::promise<void> promise;
  std::shared_future<void> done = promise.get_future().share();

  bool Covers(const Request& other) const {
    return request.grey == other.grey && request.level <= other.level && other.level <= request.level + ahead;
  }
  // The picture's size in the texels of a level. Halving rounds up; the exact size keeps the picture from creeping as
  // the level changes.
  Vec2 ExactSize(int level) const;
  bool IsDone() const { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
  // What the levels take once decoded, and what decoding takes besides while it lasts, from the picture's size.
  std::size_t DecodedBytes() const;
  std::size_t DecodingBytes() const;
  // Decodes the levels, unless someone else has begun to; `counter` counts their bytes while they wait to be stored.
  void Run(std::atomic<std::size_t>* counter = nullptr);
};

// A few threads that take the jobs that a frame is waiting for before those that only prepare.
class Atlas::Decoder {
 public:
  // What the workers decode ahead of need waits in memory until a frame stores it, a few megabytes a frame: they begin
  // no more of it while this much waits.
  static constexpr std::size_t kMostWaitingBytes = 24 << 20;

  Decoder() {
    const int count = std::clamp(Crew::Cores() / 4, 2, 4);
    for (int i = 0; i < count; ++i) threads.emplace_back([this] { Work(); });
  }
  ~Decoder() {
    {
      const std::scoped_lock lock(mutex);
      stopping = true;
    }
    wake.notify_all();
  }

  void Add(std::shared_ptr<Job> job, bool urgent) {
    {
      const std::scoped_lock lock(mutex);
      (urgent ? this->urgent : later).push_back(std::move(job));
    }
    wake.notify_one();
  }

  // The levels of a job that its worker counted are stored, or dropped.
  void Stored(Job& job) {
    if (!job.waiting) return;
    {
      const std::scoped_lock lock(mutex);
      *std::exchange(job.waiting, nullptr) -= job.bytes;
    }
    wake.notify_all();
  }

 private:
  void Work() {
    for (;;) {
      std::shared_ptr<Job> job;
      {
        std::unique_lock lock(mutex);
        wake.wait(lock, [&] { return stopping || !urgent.empty() || (!later.empty() && waiting < kMostWaitingBytes); });
        if (stopping) return;
        auto& queue = urgent.empty() ? later : urgent;
        job = std::move(queue.front());
        queue.pop_front();
      }
      job->Run(&waiting);
    }
  }

  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::shared_ptr<Job>> urgent;
  std::deque<std::shared_ptr<Job>> later;
  std::atomic<std::size_t> waiting = 0;
  bool stopping = false;
  std::vector<std::jthread> threads;  // last, so that they end before the rest goes
};

}  // namespace zorvane
