// The commands that every script may use; docs/playtest.md describes them.
#include "engine/audio/audio_system.h"
#include "engine/core/input.h"
#include "foundation/localize.h"
#include "foundation/popup/popup_box.h"
#include "foundation/save/save_manager.h"
#include "foundation/scenes.h"
#include "foundation/tables/common_tables.h"
#include "platform/services/online_services.h"
#include "playtest/command.h"
#include "playtest/finger.h"
#include "playtest/selector.h"
#include "strings/common.h"

namespace zorvane::playtest {
namespace {

constexpr double kLongestWipeSeconds = 2;

// Makes a command of something that has no answer.
Command::Run Step(std::function<void(Stage&, const Arguments&)> step) {
  return [step](Stage& stage, const Arguments& arguments) {
    step(stage, arguments);
    return Json();
  };
}

// A selector that ends the line, or all but its last words, needs no quotes around its spaces.
std::string Selector(const Arguments& arguments, std::size_t first, std::size_t wordsAfter = 0) {
  std::string selector = arguments.Rest(first, arguments.Count() - std::min(wordsAfter, arguments.Count()));
  std::erase(selector, '"');
  return selector;
}

Node& Require(const std::string& selector) {
  Node* node = FindNode(selector);
  if (!node) throw std::runtime_error("no active node " + selector);
  return *node;
}

Key KeyNamed(const std::string& name) {
  constexpr const char* kNames[] = {"Escape", "Left", "Right", "Enter", "Backspace"};
  const auto found = std::find(std::begin(kNames), std::end(kNames), name);
  if (found == std::end(kNames)) throw std::runtime_error("unknown key: " + name);
  return static_cast<Key>(found - std::begin(kNames));
}

Json ListOf(const std::vector<std::string>& texts) { return Json::Array({texts.begin(), texts.end()}); }

void Until(Stage& stage, const Arguments& arguments) {
  const std::string first = arguments.Count() > 1 ? arguments.Word(0) : "";
  const std::string what = Selector(arguments, first == "scene" || first == "gone" ? 1 : 0);
  const auto holds = [&] {
    const World& world = World::Current();
    if (first == "scene") return world.SceneKey() == SceneKey(what) && !world.IsChangingScene();
    return (FindNode(what) == nullptr) == (first == "gone");
  };
  stage.Until(holds, arguments.Rest(0));
}

void Drag(Stage& stage, const Arguments& arguments) {
  Finger finger(stage);
  const Vec2 from = finger.Reach(arguments.Word(0));
  const Node* goal = FindNode(arguments.Word(1));
  finger.Drag(from, goal ? ScreenRectOf(*goal).Centre() : finger.Reach(arguments.Word(1)));
}

void PressKey(Stage& stage, const Arguments& arguments) {
  const Key key = KeyNamed(arguments.Word(0));
  KeyDown(key);
  stage.Frame();
  if (arguments.Count() > 1) stage.Wait(arguments.Number(1));
  KeyUp(key);
  stage.Frame();
}

void Pinch(Stage& stage, const Arguments& arguments) {
  if (arguments.Number(0) <= 0) throw std::runtime_error("the factor must be above 0");
  Finger(stage).Pinch(arguments.Number(0));
}

void Type(Stage& stage, const Arguments& arguments) {
  Input::Current().Push({.kind = InputEvent::Kind::Text, .text = arguments.Rest(0)});
  stage.Frame();
}

// The later scenes and the popups count on the tables, the saves and the texts.
void AwaitBoot(Stage& stage) {
  stage.Until([] { return Localize(Str::Ok) != kStringError; }, "the boot");
}

// Until the boot has read the saves, the records are not the player's, and a change to them would be overwritten.
Command::Run OnRecords(Command::Run run) {
  return [run](Stage& stage, const Arguments& arguments) {
    stage.TryUntil([] { return SaveManager::Instance().isFirstLoadDone; }, Stage::kPatience);
    return run(stage, arguments);
  };
}

void Scene(Stage& stage, const Arguments& arguments) {
  if (!World::Current().HasScene(SceneKey(arguments.Word(0))))
    throw std::runtime_error("no scene " + arguments.Word(0));
  if (arguments.Word(0) != NameOf(ESceneType::Logo) && arguments.Word(0) != NameOf(ESceneType::Login)) AwaitBoot(stage);
  // A popup that the old scene is about to open goes with it, rather than turn up in the new one.
  stage.Frame();
  stage.Frame();
  World::Current().LoadScene(SceneKey(arguments.Word(0)));
  stage.Frame();
}

void Open(Stage& stage, const Arguments& arguments) {
  const auto& samples = PopupBox::Instance().Samples();
  const auto type = PopupBoxTypeNamed(arguments.Word(0));
  if (!type || !samples.contains(*type)) throw std::runtime_error("no popup " + arguments.Word(0));
  AwaitBoot(stage);
  // What a scene shows by itself as it begins, such as a guide, must not come down on top of the popup asked for.
  stage.TryUntil([] { return !FindNode("SceneWipe"); }, kLongestWipeSeconds);
  ShowPopup(*type, samples.at(*type)());
  stage.Frame();
}

Json Popups(Stage&, const Arguments&) {
  Json names = Json::Array();
  for (const auto& [type, sample] : PopupBox::Instance().Samples()) names.Push(NameOf(type));
  return names;
}

// "see NODE TEXT": the node shows that text, at the latest after a moment.
void See(Stage& stage, const Arguments& arguments) {
  const std::string selector = arguments.Word(0);
  const std::string wanted = Selector(arguments, 1);
  if (stage.TryUntil([&] { return FindNode(selector) && TextOf(*FindNode(selector)) == wanted; }, 3)) return;
  throw std::runtime_error(Format("{0} shows \"{1}\"", selector, TextOf(Require(selector))));
}

Json Count(Stage&, const Arguments& arguments) {
  const std::size_t count = FindNodes(arguments.Word(0)).size();
  if (arguments.Count() > 1 && count != arguments.Number(1)) throw std::runtime_error(Format("there are {0}", count));
  return count;
}

Json Tree(Stage&, const Arguments& arguments) {
  return DescribeTree(arguments.Count() > 0 ? Require(Selector(arguments, 0)) : World::Current().Root());
}

Json Log(Stage& stage, const Arguments&) {
  stage.AwaitServices();
  return Json::Object({{"errors", ListOf(stage.TakeErrors())},
                       {"analytics", ListOf(Device::Current().Services().TakeEventNames())},
                       {"sounds", ListOf(AudioSystem::Current().TakeStartedSounds())}});
}

// "logged NAME...": each is among the analytics events and sounds that `log` would list now.
Json Logged(Stage& stage, const Arguments& arguments) {
  const Json log = Log(stage, arguments);
  const std::string all = log.Dump();
  for (std::size_t i = 0; i < arguments.Count(); ++i) {
    if (all.find(arguments.Word(i) + '"') == all.npos)
      throw std::runtime_error(arguments.Word(i) + " is not in " + all);
  }
  return {};
}

const Command kCommands[] = {
    {"wait", Step([](Stage& stage, auto& arguments) { stage.Wait(arguments.Number(0)); })},
    {"until", Step(Until)},
    {"tap", Step([](Stage& stage, auto& arguments) { Finger(stage).Tap(Selector(arguments, 0)); })},
    {"hold", Step([](Stage& stage, auto& arguments) {
       Finger finger(stage);
       finger.Tap(finger.Reach(Selector(arguments, 0, 1)), arguments.Number(arguments.Count() - 1));
     })},
    {"drag", Step(Drag)},
    {"pinch", Step(Pinch)},
    {"key", Step(PressKey)},
    {"type", Step(Type)},
    {"get", OnRecords([](Stage&, auto& arguments) { return GetRecord(arguments.Word(0)); })},
    {"set", OnRecords(Step([](Stage&, auto& arguments) { SetRecord(arguments.Word(0), arguments.Rest(1)); }))},
    {"expect", OnRecords([](Stage&, auto& arguments) {
       return ExpectRecord(arguments.Word(0), arguments.Word(1), arguments.Rest(2));
     })},
    {"clock", Step([](Stage&, auto& arguments) { Device::Current().AdvanceClock(arguments.Number(0)); })},
    {"scene", Step(Scene)},
    {"open", Step(Open)},
    {"popups", Popups},
    {"see", Step(See)},
    {"count", Count},
    {"tree", Tree},
    {"log", Log},
    {"logged", Logged},
    {"allow", Step([](Stage& stage, auto& arguments) { stage.Allow(arguments.Rest(0)); })},
    {"shot", Step([](Stage& stage, auto& arguments) { stage.Shot(arguments.Rest(0)); })},
    {"restart", Step([](Stage& stage, auto&) { stage.Restart(); })},
    {"quit", Step([](Stage& stage, auto&) { stage.Quit(); })},
};

}  // namespace
}  // namespace zorvane::playtest
