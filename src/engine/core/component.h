// A component gives a node behaviour, and owns whatever waits on its behalf.
//
// Its life: Awake and OnEnable when its node is first active in the world (a template is built outside the world, so
// all its fields are set by then); Start before its first frame; Update, LateUpdate and FixedUpdate while it is active;
// OnDisable when it stops being active; OnDestroy at the end, if it ever woke.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace zorvane {

class Node;

// A play script holds the frame for a Local task, so that it ends at the same moment in every run. A Remote one waits
// on another machine and may take any time.
enum class TaskKind { Local, Remote };

class Component : public Object {
 public:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  Node& GetNode() const { return *ownerNode; }
  std::string ClassName() const;

  // These switch the whole node.
  void SetActive(bool active);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

  // These switch this component alone.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabledSelf; }
  // Enabled, on a node that is active in the world.
  bool IsActive() const { return running; }

  // Runs the routine up to its first wait at once. It ends when this component is destroyed or its node deactivated.
  Handle StartRoutine(Routine routine);
  void StopAllRoutines();

  // Timers go on while the node is inactive, and end when this component is destroyed. None fires in the frame that
  // starts it. The Real ones ignore the time scale.
  Handle After(double seconds, Action action);
  Handle AfterReal(double seconds, Action action);
  Handle Every(double seconds, Action action);
  Handle EveryReal(double seconds, Action action);

  // Runs `work` on another thread, where it must touch no node or component, then `done` on the main thread with what
  // it returned. If this component is destroyed first, the work still finishes and `done` is dropped.
  template <class Work, class Done>
  Handle RunOnWorker(Work work, Done done, TaskKind kind = TaskKind::Local) {
    using Result = std::invoke_result_t<Work&>;
    if constexpr (std::is_void_v<Result>) {
      return StartTask(std::move(work), std::move(done), kind);
    } else {
      auto result = std::make_shared<std::unique_ptr<Result>>();
      return StartTask([result, work = std::move(work)]() mutable { *result = std::make_unique<Result>(work()); },
                       [result, done = std::move(done)]() mutable { done(std::move(**result)); }, kind);
    }
  }

  // Wraps a callback that captures `this` and is handed to something that may outlive this component.
  template <class Callback>
  auto Guard(Callback callback) const {
    return [ self = Ref<Component>(this), callback = std::move(callback) ]<class... Args>(
        Args && ... args) mutable requires std::is_invocable_v<Callback&, Args...> {
      if (self) callback(std::forward<Args>(args)...);
    };
  }

 private:
  friend class Node;
  friend class Scheduler;
  friend class World;

  Handle StartTask(Action work, Action done, TaskKind kind);
  // Brings the callbacks up to date after the node or the enabled flag changed.
  void Refresh();
  void Destroy();

  Node* ownerNode = nullptr;
  unsigned tickMask = 0;
  std::vector<Handle> ownRoutines;
  bool enabledSelf = true;
  bool awake = false;
  bool running = false;
  bool started = false;
  bool startQueued = false;
};

// Which of the per-frame callbacks a class overrides. The frame loop visits only those.
enum Tick : unsigned { kTickUpdate = 1, kTickLate = 2, kTickFixed = 4 };

template <class T>
constexpr unsigned TicksOf() {
  using Inherited = void (Component::*)();
  constexpr bool noUpdate = requires { requires std::is_same_v<decltype(&T::Update), Inherited>; };
  constexpr bool noLate = requires { requires std::is_same_v<decltype(&T::LateUpdate), Inherited>; };
  constexpr bool noFixed = requires { requires std::is_same_v<decltype(&T::FixedUpdate), Inherited>; };
  return (noUpdate ? 0u : kTickUpdate) | (noLate ? 0u : kTickLate) | (noFixed ? 0u : kTickFixed);
}

}  // namespace zorvane
