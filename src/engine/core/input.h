// The one stream of pointer and key input, as the game sees it in this frame. The window or a play script feeds it.
// Positions are pixels of the game's picture, from its bottom left corner. The mouse is touch 0.
#pragma once

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "engine/math.h"
#include "platform/input_event.h"

namespace zorvane {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 delta;  // since the last frame
  // Whether the touch went down on a button, panel or anything else that takes the pointer. It stays so until released.
  bool beganOverUI = false;
};

class Input {
 public:
  static Input& Current();

  // The fingers that are down, and those lifted in this frame, oldest first.
  const std::vector<Touch>& Touches() const { return touches; }
  // The oldest touch if it began, or ended, in this frame; else null.
  const Touch* Pressed() const;
  const Touch* Released() const;
  bool IsHeld() const;
  // Where the oldest touch is or last was.
  Vec2 PointerPosition() const { return pointer; }
  bool IsPointerOverUI() const;

  // By how many pixels two fingers have spread in this frame. The wheel counts too, unless a list took it.
  float PinchDelta() const;

  bool KeyPressed(Key key) const { return pressedKeys.contains(key); }
  bool KeyReleased(Key key) const { return releasedKeys.contains(key); }
  bool KeyHeld(Key key) const { return heldKeys.contains(key); }
  const std::string& TypedText() const { return typed; }

  void Push(InputEvent event);

 private:
  friend class PointerRouter;
  friend class World;

  void BeginFrame();
  // False when the event has to wait: a touch or key changes state at most once a frame, so no quick tap is lost.
  bool Apply(const InputEvent& event);
  bool ApplyTouch(const InputEvent& event);

  std::deque<InputEvent> queue;
  std::vector<Touch> touches;
  Vec2 pointer;
  float wheel = 0;
  float wheelPinchLeft = 0;
  float wheelPinch = 0;
  std::set<Key> heldKeys;
  std::set<Key> pressedKeys;
  std::set<Key> releasedKeys;
  std::string typed;
};

}  // namespace zorvane
