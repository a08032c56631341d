/*
 * Holds its waiter weakly, so a handle to finished work does nothing.
 */
#include "engine/core/handle.h"

namespace zorvane {

void Handle::Stop() {
  if (const auto work = waiter.lock()) work->ended = true;
}

bool Handle::IsRunning() const {
  const auto work = waiter.lock();
  return work && work->IsLive();
}

}  // namespace zorvane
