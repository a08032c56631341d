#include "engine/core/crew.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace zorvane {
namespace {

// Piece after piece, back to back or after the threads have gone to sleep or were sent to, of fewer parts than threads
// or of many, every part is done once, on one of the crew's threads, and all of it before Share returns; what the
// caller does itself it does on its own thread, first.
TEST(Crew, EveryPartIsDoneOnceBeforeShareReturns) {
  for (const int helpers : {0, 3}) {
    Crew crew(helpers);
    ASSERT_EQ(crew.Size(), helpers + 1);
    for (int round = 0; round < 300; ++round) {
      const int parts = round % 7 == 0 ? 1 : 1 + round % 40;
      std::vector<std::atomic<int>> done(parts);
      std::atomic<bool> badThread = false;
      std::atomic<int> doneBeforeOwn = 0;
      bool ownRan = false;
      const auto caller = std::this_thread::get_id();
      crew.Share(
          parts,
          [&](int part, int thread) {
            if (thread < 0 || thread >= crew.Size() || (thread == 0) != (std::this_thread::get_id() == caller))
              badThread = true;
            // Long enough for the others to take some.
            const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(20);
            while (std::chrono::steady_clock::now() < until) {
            }
            done[part].fetch_add(1);
          },
          [&] {
            ownRan = std::this_thread::get_id() == caller;
            if (helpers == 0) {
              for (const auto& count : done) doneBeforeOwn += count.load();
            }
          });
      for (int part = 0; part < parts; ++part) ASSERT_EQ(done[part].load(), 1) << "part " << part << " of " << parts;
      EXPECT_TRUE(ownRan);
      EXPECT_FALSE(badThread);
      EXPECT_EQ(doneBeforeOwn.load(), 0);
      if (round % 50 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
      if (round % 30 == 0) crew.Rest();
    }
  }
}

// With several threads at hand, the parts are in fact done side by side.
TEST(Crew, PartsAreDoneSideBySide) {
  Crew crew(3);
  std::atomic<int> atOnce = 0;
  std::atomic<int> most = 0;
  for (int round = 0; round < 20 && most < 2; ++round) {
    crew.Share(16, [&](int, int) {
      const int now = ++atOnce;
      for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);) {
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      --atOnce;
    });
  }
  EXPECT_GE(most.load(), 2);
}

// A process held to fewer cores than the machine has counts those it may run on, so that it never keeps more threads
// awake than can run at once.
TEST(Crew, CountsTheCoresThatItMayRunOn) {
  cpu_set_t allowed;
  ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
  std::vector<int> cores;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (CPU_ISSET(cpu, &allowed)) cores.push_back(cpu);
  }
  ASSERT_EQ(Crew::Cores(), std::ssize(cores));
  for (const int count : {1, 2}) {
    if (count > std::ssize(cores)) continue;
    cpu_set_t held;
    CPU_ZERO(&held);
    for (int i = 0; i < count; ++i) CPU_SET(cores[i], &held);
    ASSERT_EQ(sched_setaffinity(0, sizeof held, &held), 0);
    EXPECT_EQ(Crew::Cores(), count);
  }
  ASSERT_EQ(sched_setaffinity(0, sizeof allowed, &allowed), 0);
}

}  // namespace
}  // namespace zorvane
