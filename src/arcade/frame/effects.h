// What comes and goes over an arcade game's screen: effects that hide themselves, the mark under a finger, and the
// countdown to the start.
#pragma once

#include <vector>

#include "engine/ui/view.h"
#include "foundation/widgets/anim_end_event.h"

namespace zorvane {

// The view starts hidden, plays the clip whenever it is shown, and hides again at its end.
ui::Modifier Fleeting(Clip clip);

// These show an effect from its beginning, even one that is still under way.
void Replay(Node& effect);
void ReplayAt(Node& effect, Vec2 world);
// Shows a fleeting view and waits until it has gone.
Routine ShowUntilDone(Ref<Node> display);

// Shows each number from `from` down to 1 for a second of game time, replaying the text's clip.
Routine CountDown(Ref<Text> text, int from, const char* tickSound = nullptr);

// A layer of fleeting marks where the screen is pressed.
class TouchEffects : public Component {
 public:
  using Template = ui::View (*)();

  // Call it in every frame. Answers whether there was a press.
  bool MarkPress();

  Template objFxWater = nullptr;

 private:
  Node& GetAvailableFxObject();

  std::vector<Ref<AnimEndEvent>> marks;
};

ui::View TouchEffectsView(TouchEffects::Template mark);

}  // namespace zorvane
