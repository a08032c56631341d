// Turns the touches of a frame into presses, clicks and drags on pointer targets. Each finger is followed on its own.
#pragma once

#include <map>

#include "engine/core/input.h"
#include "engine/ui/pointer_target.h"

namespace zorvane {

class PointerRouter {
 public:
  // What a finger at that screen position would press, or null.
  static PointerTarget* TargetAt(Vec2 screen);

  void Route(Input& input);

 private:
  struct Press {
    Vec2 start;
    Ref<PointerTarget> pressed;
    Ref<PointerTarget> dragged;
  };

  static PointerTarget* UnguardedTargetAt(Vec2 screen);
  static void Move(Press& press, const PointerEvent& event);
  static void Release(const Press& press, const PointerEvent& event);
  static void RouteWheel(Input& input);

  std::map<int, Press> presses;  // by touch id
};

}  // namespace zorvane
