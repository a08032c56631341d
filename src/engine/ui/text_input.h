// A line that the player types into. It takes the keyboard when tapped, and gives it up on Enter or a tap elsewhere.
// It shows itself in the first Text below its node.
#pragma once

#include <string>

#include "engine/core/subject.h"
#include "engine/draw/text.h"
#include "engine/ui/pointer_target.h"

namespace zorvane {

class TextInput : public PointerTarget {
 public:
  const std::string& GetText() const { return value; }
  void SetText(std::string text) { value = std::move(text); }
  void Focus() { focused = true; }
  bool IsFocused() const { return focused; }

  void OnPointerClick(const PointerEvent&) override { Focus(); }
  void Start() override;
  void Update() override;

  std::string placeholder;
  int maxLength = 32;  // in characters
  bool isSecret = false;
  Subject<std::string> onSubmit;

 private:
  void TakeKeys();
  void ShowValue();

  std::string value;
  Ref<Text> label;
  bool focused = false;
};

}  // namespace zorvane
