// A few threads that share out the parts of one piece of work with the thread that asks for it, which waits until
// all are done. Waking a sleeping thread takes tens of microseconds, as long as a part of the work itself, so after a
// piece they stay awake for a moment, in case another follows, and then sleep.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace zorvane {

class Crew {
 public:
  // With `helpers` threads beside the caller's, which start when there is first work for them.
  explicit Crew(int helpers) : helpers(helpers) {}
  ~Crew();
  Crew(const Crew&) = delete;
  Crew& operator=(const Crew&) = delete;

  // Wakes the threads, ahead of work that is soon to be shared.
  void Rouse();
  // Sends the threads to sleep at once, when no more work is coming for some time.
  void Rest();
  // Calls `work` for each part from 0 to `parts`, each once, on any of the threads, and returns once every call has.
  // Each call is told which of the threads makes it, from 0 to Size(), the caller's being 0. The caller first does
  // `own`, if given, while the others start.
  void Share(int parts, const std::function<void(int part, int thread)>& work, const std::function<void()>& own = {});
  // The threads that share a piece of work, the caller's among them.
  int Size() const { return helpers + 1; }

  // The cores that this process may run on, which can be fewer than the machine has: more threads than these, kept
  // awake, would only take turns on them.
  static int Cores();

 private:
  void Start();
  void Help(int thread);
  // Does parts of the piece of work numbered `piece` while there are any left.
  void Take(std::uint32_t piece, int thread);

  std::atomic<const std::function<void(int, int)>*> work = nullptr;
  // The number of the piece of work, its count of parts and the next part to take, in one: a thread that was still
  // looking for parts of the last piece can tell that it is done with it.
  std::atomic<std::uint64_t> ticket = 0;
  std::uint32_t piece = 0;
  std::atomic<int> finished = 0;         // parts of this piece
  std::atomic<std::uint64_t> round = 0;  // of work, or of rousing
  std::atomic<bool> stopping = false;
  std::atomic<bool> resting = false;
  std::mutex mutex;
  std::condition_variable wake;
  int sleeping = 0;
  int helpers;
  std::vector<std::jthread> threads;
};

}  // namespace zorvane
