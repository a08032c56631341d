#include "engine/core/crew.h"

#include <sched.h>

#include <algorithm>
#include <chrono>

namespace zorvane {
namespace {

// How long a thread stays awake after it was last given something.
constexpr std::chrono::microseconds kAwake{300};
// Of a ticket: the number of the piece of work above the count of its parts above the next to take.
constexpr int kPartBits = 16;
constexpr std::uint64_t kPartMask = (std::uint64_t{1} << kPartBits) - 1;

void Pause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#else
  std::this_thread::yield();
#endif
}

}  // namespace

int Crew::Cores() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  const int machine = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return machine;
  return std::clamp(CPU_COUNT(&allowed), 1, machine);
}

void Crew::Start() {
  for (int i = 0; i < helpers; ++i) threads.emplace_back([this, thread = i + 1] { Help(thread); });
}

Crew::~Crew() {
  {
    const std::scoped_lock lock(mutex);
    stopping = true;
  }
  wake.notify_all();
}

void Crew::Help(int thread) {
  std::uint64_t seen = 0;
  for (;;) {
    const auto until = std::chrono::steady_clock::now() + kAwake;
    int spins = 0;
    while (round.load(std::memory_order_acquire) == seen && !stopping.load(std::memory_order_relaxed)) {
      Pause();
      // The clock is read now and then, not at every turn.
      if (resting.load(std::memory_order_relaxed) || (++spins % 64 == 0 && std::chrono::steady_clock::now() > until)) {
        std::unique_lock lock(mutex);
        ++sleeping;
        wake.wait(lock, [&] { return round.load() != seen || stopping.load(); });
        --sleeping;
      }
    }
    if (stopping) return;
    seen = round.load(std::memory_order_acquire);
    Take(static_cast<std::uint32_t>(ticket.load(std::memory_order_acquire) >> 2 * kPartBits), thread);
  }
}

void Crew::Take(std::uint32_t of, int thread) {
  std::uint64_t held = ticket.load(std::memory_order_acquire);
  for (;;) {
    const auto part = static_cast<int>(held & kPartMask);
    if (held >> 2 * kPartBits != of || part >= static_cast<int>(held >> kPartBits & kPartMask)) return;
    if (!ticket.compare_exchange_weak(held, held + 1, std::memory_order_acq_rel)) continue;
    // The piece is still under way, as this part was not taken, so the work is still its own.
    (*work.load(std::memory_order_relaxed))(part, thread);
    finished.fetch_add(1, std::memory_order_release);
    held = ticket.load(std::memory_order_acquire);
  }
}

void Crew::Rest() { resting.store(true, std::memory_order_relaxed); }

void Crew::Rouse() {
  if (helpers == 0) return;
  if (threads.empty()) Start();
  resting.store(false, std::memory_order_relaxed);
  round.fetch_add(1, std::memory_order_release);
  const std::scoped_lock lock(mutex);
  if (sleeping > 0) wake.notify_all();
}

void Crew::Share(int count, const std::function<void(int, int)>& each, const std::function<void()>& own) {
  if (count <= 0 || helpers == 0 || count > static_cast<int>(kPartMask)) {
    if (own) own();
    for (int part = 0; part < count; ++part) each(part, 0);
    return;
  }
  // Every part of the last piece was finished; a thread that still looks for one finds the number changed.
  work.store(&each, std::memory_order_relaxed);
  finished.store(0, std::memory_order_relaxed);
  ticket.store(static_cast<std::uint64_t>(++piece) << 2 * kPartBits | static_cast<std::uint64_t>(count) << kPartBits,
               std::memory_order_release);
  Rouse();
  if (own) own();
  Take(piece, 0);
  while (finished.load(std::memory_order_acquire) < count) Pause();
}

}  // namespace zorvane
