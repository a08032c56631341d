// Real input, fed to the game as the window would feed it. Points are screen pixels, y up. Every call runs the frames
// that it takes.
#pragma once

#include <string>

#include "engine/core/node.h"
#include "platform/input_event.h"
#include "playtest/stage.h"

namespace zorvane::playtest {

class Finger {
 public:
  explicit Finger(Stage& stage, int touch = 0) : stage(stage), touch(touch) {}

  // One frame each.
  void Down(Vec2 point);
  void Move(Vec2 point);
  void Up(Vec2 point);

  void Tap(Vec2 point, double heldSeconds = 0);
  // Comes to rest before it lets go, so nothing is flung.
  void Drag(Vec2 from, Vec2 to, int frames = 12);
  void Pinch(float factor);

  // Scrolls or pans to the node, and answers a point at which a touch reaches it. What is hidden or covered gets a
  // moment to appear; then this throws.
  Vec2 Reach(Ref<Node> node, const std::string& what = "the node");
  // The same for a selector, or for "X,Y" in window pixels from the top left.
  Vec2 Reach(const std::string& selector);
  // The same for a point of the world.
  Vec2 PanTo(Vec2 world);

  void Tap(const std::string& selector) { Tap(Reach(selector)); }
  void Tap(const char* selector) { Tap(Reach(std::string(selector))); }
  void Tap(Node& node) { Tap(Reach(node)); }

 private:
  void Push(InputEvent::Kind kind, Vec2 point) const;

  Stage& stage;
  int touch;
};

// These take effect in the next frame that is run.
void KeyDown(Key key);
void KeyUp(Key key);

// A point at which a touch would reach the node right now.
std::optional<Vec2> TouchablePoint(const Node& node);
// Whether it, or what holds it, is still popping or sliding in.
bool IsArriving(const Node& node);

}  // namespace zorvane::playtest
