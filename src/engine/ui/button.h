// Makes its node's rectangle a button. A child named "face" sinks while it is pressed; without one the whole node
// gives a little.
#pragma once

#include <string>

#include "engine/core/subject.h"
#include "engine/ui/pointer_target.h"

namespace zorvane {

class Button : public PointerTarget {
 public:
  static constexpr float kMinTouchSide = 150;
  static constexpr const char* kFaceName = "face";

  Button();

  // A button that is not interactable turns grey and swallows its touches.
  void SetInteractable(bool value);
  bool IsInteractable() const { return interactable; }
  bool IsPressed() const { return pressed; }

  // What a finger does; a key that stands for the button calls them too.
  void Press();
  void Release();

  void OnPointerDown(const PointerEvent&) override { Press(); }
  void OnPointerUp(const PointerEvent&) override { Release(); }
  void OnPointerClick(const PointerEvent&) override;
  void OnDisable() override;
  void Update() override;

  Subject<> onClick;
  Subject<> onPress;
  Subject<> onRelease;

  std::string actionName;  // of its handler, by which play scripts find it
  bool showsPress = true;
  bool greysOut = true;
  float sinkDepth = 0;  // of the face

 private:
  void ShowDepth();

  bool interactable = true;
  bool pressed = false;
  float depth = 0;
};

}  // namespace zorvane
