/*
 * Starts, restarts and ends effects by hiding and showing their nodes. A fleeting view hides
 * itself at the end of its clip, and waiting for it, replaying it and reusing a pooled mark all
 * depend on that.
 */
#include "arcade/frame/effects.h"

#include "arcade/frame/node_pool.h"
#include "engine/core/input.h"
#include "engine/draw/camera.h"
#include "foundation/audio/audio_manager.h"

namespace zorvane {

ui::Modifier Fleeting(Clip clip) {
  clip.Event(clip.length, "OnActiveFalse");
  return ui::Modifier([clip](Node& node) {
    ui::Plays(clip)(node);
    node.AddComponent<AnimEndEvent>();
    node.Hide();
  });
}

void Replay(Node& effect) {
  // The hide turns the next show into a fresh one, which starts the clip again even when it is
  // half way through.
  effect.Hide();
  effect.Show();
}

void ReplayAt(Node& effect, Vec2 world) {
  effect.position = effect.Parent()->ToLocal(world);
  Replay(effect);
}

Routine ShowUntilDone(Ref<Node> display) {
  display->Show();
  while (display->IsActiveSelf()) co_await NextFrame();
}

Routine CountDown(Ref<Text> text, int from, const char* tickSound) {
  // From 3 this shows 3, 2 and 1 and ends after three seconds; from 0 or less it ends at once.
  for (int count = from; count > 0; --count) {
    text->SetNumber(count);
    Replay(text->GetNode());
    if (tickSound) PlaySound(tickSound);
    co_await Seconds(1);
  }
}

bool TouchEffects::MarkPress() {
  const Touch* touch = Input::Current().Pressed();
  if (touch) ReplayAt(GetAvailableFxObject(), Camera::Main().ScreenToWorld(touch->position));
  return touch != nullptr;
}

Node& TouchEffects::GetAvailableFxObject() {
  return TakeFree(marks, GetNode(), [this] { return objFxWater() | ui::Float | ui::Name("objFxWater"); }).GetNode();
}

ui::View TouchEffectsView(TouchEffects::Template mark) {
  return ui::Make<TouchEffects>([mark](TouchEffects& layer) {
    layer.objFxWater = mark;
    return ui::Stack();
  });
}

}  // namespace zorvane
