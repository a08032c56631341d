// A subject announces something to whoever has subscribed, in the order of subscription. Subscribing, unsubscribing and
// even destroying the subject are safe while it fires; a listener added then hears the next announcement.
//
//   UserManager::Instance().OnLevelUp.Subscribe(this, [this](int level) { ... });
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/handle.h"

namespace zorvane {

// The part of a subject that does not depend on what it carries. Copies share their listeners.
class SubjectBase {
 public:
  SubjectBase();
  SubjectBase(const SubjectBase&);
  SubjectBase& operator=(const SubjectBase&);
  ~SubjectBase();

  bool HasListeners() const;

 protected:
  using Call = std::function<void(const void* payload)>;

  Handle Add(const Object* owner, Call call) const;
  void Announce(const void* payload) const;

 private:
  struct Listener;
  std::shared_ptr<std::vector<std::shared_ptr<Listener>>> listeners;
};

template <class... Args>
class Subject : public SubjectBase {
 public:
  // `listener` takes the subject's values, or nothing. It is called until `owner` is destroyed.
  template <class Listener>
  Handle Subscribe(const Object* owner, Listener listener) const {
    return Add(owner, [listener = std::move(listener)]([[maybe_unused]] const void* payload) mutable {
      if constexpr (std::is_invocable_v<Listener&>) {
        listener();
      } else {
        std::apply(listener, *static_cast<const Payload*>(payload));
      }
    });
  }

  void Fire(const Args&... args) const {
    const Payload payload{args...};
    Announce(&payload);
  }

 private:
  using Payload = std::tuple<Args...>;
};

}  // namespace zorvane
