/*
 * Gathers typed text into a value while focused, and writes it with a caret into a label every
 * frame. Update drops the focus on a press, and the click that completes a tap on this node brings
 * it back. Lengths and deletions go by UTF-8 characters, not bytes.
 */
#include "engine/ui/text_input.h"

#include "engine/core/input.h"
#include "engine/core/node.h"
#include "engine/core/time.h"

namespace zorvane {
namespace {

constexpr float kPlaceholderAlpha = 0.4f;

// UTF-8 continuation bytes have the form 10xxxxxx. In "é" (C3 A9) only C3 passes, so it counts as
// one.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }
int LengthOf(const std::string& text) { return std::count_if(text.begin(), text.end(), StartsCharacter); }

void DropLastCharacter(std::string& text) {
  while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

void TextInput::Start() {
  label = GetNode().GetInChildren<Text>();
  ShowValue();
}

void TextInput::Update() {
  if (Input::Current().Pressed()) focused = false;
  if (focused) TakeKeys();
  ShowValue();
}

void TextInput::TakeKeys() {
  const Input& input = Input::Current();
  value += input.TypedText();
  while (LengthOf(value) > maxLength) DropLastCharacter(value);
  if (input.KeyPressed(Key::Backspace)) DropLastCharacter(value);
  if (input.KeyPressed(Key::Enter)) {
    // Cleared before the event, so that a handler can call Focus to keep the keyboard.
    focused = false;
    onSubmit.Fire(value);
  }
}

void TextInput::ShowValue() {
  if (!label) return;
  const bool showsPlaceholder = value.empty();
  // The hidden half of the blink is a transparent bar, not an empty string, so the text doesn't
  // shift.
  const std::string caret = !focused ? "" : std::fmod(Time::RealNow(), 1) < 0.5 ? "|" : "<color=#00000000>|</color>";
  const std::string typed = isSecret ? std::string(LengthOf(value), '*') : value;
  label->SetText(showsPlaceholder ? caret + placeholder : typed + caret);
  label->color.a = showsPlaceholder ? kPlaceholderAlpha : 1;
}

}  // namespace zorvane
