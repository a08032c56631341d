// Looks over screens for what a player must never meet.
//
//   inspect [NODE]    fails on clipped, overlapping, off-screen or missing text, and on a button that nothing listens
//   to survey [FOLDER]   opens every popup in turn, inspects it and asks for a way out; leaves their pictures in FOLDER
#include "engine/core/scene_walk.h"
#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "foundation/popup/popup_box.h"
#include "foundation/popup/popup_canvas.h"
#include "playtest/command.h"
#include "playtest/finger.h"
#include "playtest/selector.h"

namespace zorvane::playtest {
namespace {

using Faults = std::vector<std::string>;

constexpr double kSettleSeconds = 1.5;
constexpr double kLongestWithoutWayOut = 15;

struct ShownText {
  const Text* text;
  Rect ink;
  int canvas;
};

std::vector<ShownText> ShownTexts(const Node& root) {
  std::vector<PlacedNode> nodes;
  SceneWalk::Collect(SceneWalk::Wanted::Graphics, nodes);
  std::vector<ShownText> texts;
  for (const PlacedNode& placed : nodes) {
    const Text* text = placed.node->Get<Text>();
    if (!text || text->GetText().empty() || !placed.node->IsWithin(root)) continue;
    const Rect ink = placed.toScreen.Bounds(text->InkRect());
    // What a list or the map has moved out of sight is no fault.
    const bool mayBeCut =
        placed.clip.Size() != Camera::Main().ScreenSize() || placed.canvasOrder == SceneWalk::kWorldOrder;
    if (!mayBeCut || ink.Overlaps(placed.clip))
      texts.push_back({text, mayBeCut ? ink.Intersection(placed.clip) : ink, placed.canvasOrder});
  }
  return texts;
}

bool Collide(const ShownText& a, const ShownText& b) {
  // Lines have air above and below their letters.
  const float slack = std::min(a.ink.Height(), b.ink.Height()) * 0.15f;
  return a.canvas == b.canvas && a.ink.Grown(-slack).Overlaps(b.ink.Grown(-slack));
}

void InspectTexts(const Node& root, Faults& faults) {
  const auto texts = ShownTexts(root);
  const Rect screen = Rect{{}, Camera::Main().ScreenSize()}.Grown(1);
  for (auto shown = texts.begin(); shown != texts.end(); ++shown) {
    const std::string& words = shown->text->GetText();
    if (shown->text->IsClipped()) faults.push_back("clipped: " + words);
    if (shown->ink.Intersection(screen) != shown->ink) faults.push_back("off the screen: " + words);
    for (const char* mark : {"StringError!", "ItemName Error", "{0"}) {
      if (words.find(mark) != words.npos) faults.push_back("unfinished: " + words);
    }
    for (auto other = texts.begin(); other != shown; ++other) {
      if (Collide(*shown, *other)) faults.push_back(Format("overlapping: {0} and {1}", words, other->text->GetText()));
    }
  }
}

std::vector<Button*> ButtonsWithin(const Node& root) {
  auto buttons = FindAll<Button>("Button");
  std::erase_if(buttons, [&](const Button* button) { return !button->GetNode().IsWithin(root); });
  return buttons;
}

Faults Inspect(const Node& root) {
  Faults faults;
  InspectTexts(root, faults);
  for (const Button* button : ButtonsWithin(root)) {
    const bool heard =
        button->onClick.HasListeners() || button->onPress.HasListeners() || button->onRelease.HasListeners();
    if (!heard && button->IsInteractable()) faults.push_back("dead button: " + button->GetNode().name);
  }
  return faults;
}

Json Verdict(const Faults& faults) {
  if (faults.empty()) return {};
  std::string all;
  for (const std::string& fault : faults) all += fault + "\n";
  throw std::runtime_error(all);
}

Faults SurveyPopup(Stage& stage, PopupBoxType type, const PopupBox::Sample& sample, const std::string& folder) {
  ShowPopup(type, sample());
  stage.Frame();
  const Ref<Node> popup = PopupBox::Instance().Find(type);
  stage.Wait(kSettleSeconds);
  if (!folder.empty()) stage.Shot(Format("{0}/{1}.png", folder, NameOf(type)));

  Faults faults = popup ? Inspect(*popup) : Faults{};
  const auto hasWayOut = [&] {
    if (!popup || type == PopupBoxType::PopupBoxLoading) return true;  // whoever shows that one ends it
    const auto buttons = ButtonsWithin(*popup);
    return std::any_of(buttons.begin(), buttons.end(),
                       [](Button* button) { return button->IsInteractable() && TouchablePoint(button->GetNode()); });
  };
  if (!stage.TryUntil(hasWayOut, kLongestWithoutWayOut)) faults.push_back("no way out");
  for (const std::string& error : stage.TakeUnexpectedErrors()) faults.push_back("logged: " + error);

  // Closing would set off whatever follows the popup.
  for (const auto& [other, unused] : PopupBox::Instance().Samples()) {
    while (const Ref<Node> open = PopupBox::Instance().Find(other)) open->Destroy();
  }
  for (PopupCanvas* layer : FindAll<PopupCanvas>("PopupCanvas")) layer->HideBackdrop();
  Time::SetScale(1);
  return faults;
}

const Command inspect("inspect", [](Stage&, const Arguments& arguments) {
  const Node* root = arguments.Count() > 0 ? FindNode(arguments.Word(0)) : &World::Current().Root();
  if (!root) throw std::runtime_error("no active node " + arguments.Word(0));
  return Verdict(Inspect(*root));
});

const Command survey("survey", [](Stage& stage, const Arguments& arguments) {
  Faults faults;
  for (const auto& [type, sample] : PopupBox::Instance().Samples()) {
    for (const std::string& fault : SurveyPopup(stage, type, sample, arguments.Count() > 0 ? arguments.Word(0) : "")) {
      faults.push_back(Format("{0}: {1}", NameOf(type), fault));
    }
  }
  return Verdict(faults);
});

}  // namespace
}  // namespace zorvane::playtest
