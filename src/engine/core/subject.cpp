/*
 * Keeps listeners in a shared list that Add appends to and Announce walks in order, passing an
 * untyped payload that the typed wrapper in each call unpacks.
 */
#include "engine/core/subject.h"

#include <algorithm>

namespace zorvane {

struct SubjectBase::Listener : Waiter {
  Call call;
};

SubjectBase::SubjectBase() : listeners(std::make_shared<std::vector<std::shared_ptr<Listener>>>()) {}
SubjectBase::SubjectBase(const SubjectBase&) = default;
SubjectBase& SubjectBase::operator=(const SubjectBase&) = default;
SubjectBase::~SubjectBase() = default;

bool SubjectBase::HasListeners() const {
  return std::any_of(listeners->begin(), listeners->end(), [](const auto& listener) { return listener->IsLive(); });
}

Handle SubjectBase::Add(const Object* owner, Call call) const {
  // Sweeping only when the list would have to grow keeps a thousand subscriptions linear.
  if (listeners->size() == listeners->capacity()) {
    std::erase_if(*listeners, [](const auto& listener) { return !listener->IsLive(); });
  }
  listeners->push_back(std::make_shared<Listener>(Listener{{owner}, std::move(call)}));
  return Handle(listeners->back());
}

void SubjectBase::Announce(const void* payload) const {
  // Copied because a call may add listeners or destroy the subject; the copy keeps these listeners
  // in memory until the loop ends.
  const auto present = *listeners;
  for (const auto& listener : present) {
    // Checked just before the call, since an earlier listener may have ended this one.
    if (listener->IsLive()) listener->call(payload);
  }
}

}  // namespace zorvane
