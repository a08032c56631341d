// Whatever waits (a subscription, a timer, a routine, a worker task) belongs to a component and ends with it. A Handle
// is for ending it sooner. Dropping a handle ends nothing.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/ref.h"

namespace zorvane {

using Action = std::function<void()>;

struct Waiter {
  Ref<Object> owner;
  bool ended = false;

  bool IsLive() const { return !ended && owner; }
};

class Handle {
 public:
  Handle() = default;
  explicit Handle(std::weak_ptr<Waiter> waiter) : waiter(std::move(waiter)) {}

  // Safe at any time, also on an empty handle and from inside the work itself.
  void Stop();
  bool IsRunning() const;

 private:
  std::weak_ptr<Waiter> waiter;
};

}  // namespace zorvane
