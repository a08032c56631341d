// Timed steps, written as coroutines and started with Component::StartRoutine:
//
//   Routine Countdown() {
//     for (int count = 3; count > 0; --count) {
//       txCount->SetText(Format("{0}", count));
//       co_await Seconds(1);
//     }
//     co_await FadeOut();  // another routine, run to its end
//   }
//
// Write routines as member or free functions that take their arguments by value, never as capturing lambdas: the
// captures would be gone after the first wait. g++ 12 miscompiles a co_await expression that holds an aggregate
// temporary, a lambda with by-value captures or a `?:` (name the value first), and co_await inside a condition.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace zorvane {

// What a routine is waiting for. Made by the functions below.
class Wait {
 public:
  enum class Kind { GameTime, RealTime, FixedStep, Condition };

  Wait(Kind kind, double seconds, std::function<bool()> condition = {});
  Wait(const Wait&);
  Wait& operator=(const Wait&);
  ~Wait();

  Kind kind;
  double seconds;
  std::function<bool()> condition;
};

// Every wait but Until lasts at least one frame.
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);  // ignores the time scale
Wait NextFrame();
Wait FixedStep();
Wait Until(std::function<bool()> condition);

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  // Set by a routine as it suspends: the scheduler either runs `inner` or sleeps on `wait`.
  struct promise_type {
    Wait wait{Wait::Kind::GameTime, 0};
    Frame inner;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always await_transform(const Wait& next) {
      wait = next;
      return {};
    }
    std::suspend_always await_transform(Routine&& routine) {
      inner = routine.Release();
      return {};
    }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };

  Routine(Routine&& other) noexcept : frame(other.Release()) {}
  ~Routine() {
    if (frame) frame.destroy();
  }

  Frame Release() { return std::exchange(frame, {}); }

 private:
  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

}  // namespace zorvane
