// "monkey COUNT" gives that many random taps, holds, drags, keys and clock jumps. It fails when a currency goes below
// zero, when the game logs an error, or when nothing can be pressed for minutes on end. It answers how often it was in
// each scene and popup.
#include <map>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "engine/ui/pointer_router.h"
#include "foundation/data_manager.h"
#include "foundation/popup/popup_box.h"
#include "playtest/command.h"
#include "playtest/finger.h"
#include "playtest/selector.h"

namespace zorvane::playtest {
namespace {

// Feeds the game weighted random input and tests its health after each act. The command builds one
// Monkey, which alternates Act and Check for the asked count and then turns its tally into the
// answer. AnyButton ties the two together: when it finds a button that a tap would really reach,
// it resets the stuck clock that Check reads and counts the place it was in. A failed check
// throws, so the run ends right after the input that came before it.
constexpr double kLongestStuck = 240;
constexpr int kToolCount = 4;

class Monkey {
 public:
  explicit Monkey(Stage& stage) : stage(stage), finger(stage) {}

  void Act();
  void Check();
  Json Visits() const;

 private:
  static Vec2 AnyPoint() { return Camera::Main().ScreenSize() * Vec2{Random::Value(), Random::Value()}; }
  Vec2 AnyButton();
  Vec2 AnyObject();
  void Press(Key key, double seconds);

  Stage& stage;
  Finger finger;
  double lastPressable = Time::RealNow();
  std::map<std::string, int> visits;
};

// Takes the first button in shuffled order that is interactable and is what the router hits at its
// own centre, so one that lies under something else is passed over. With no such button it falls
// back to a random point, and the tally and the stuck clock stay as they were.
Vec2 Monkey::AnyButton() {
  auto buttons = FindAll<Button>("Button");
  Random::Shuffle(buttons);
  for (const Button* button : buttons) {
    const Vec2 point = ScreenRectOf(button->GetNode()).Centre();
    if (!button->IsInteractable() || PointerRouter::TargetAt(point) != button) continue;
    lastPressable = Time::RealNow();
    const auto* popup = button->GetNode().GetInParents<PopupBoxBase>();
    ++visits[popup ? std::string(NameOf(popup->Type)) : World::Current().SceneKey()];
    return point;
  }
  return AnyPoint();
}

Vec2 Monkey::AnyObject() {
  std::vector<Vec2> inView;
  for (const Node* object : FindNodes("BoxCollider")) {
    if (Camera::Main().View().Contains(object->WorldPosition())) inView.push_back(ScreenRectOf(*object).Centre());
  }
  return inView.empty() ? AnyPoint() : Random::Pick(inView);
}

void Monkey::Press(Key key, double seconds) {
  KeyDown(key);
  stage.Wait(seconds);
  KeyUp(key);
  stage.Frame();
}

void Monkey::Act() {
  constexpr double kClockJumps[] = {5, 90, 3600, 86400, 86400 * 9};
  const std::pair<int, Action> deeds[] = {
      {40, [&] { finger.Tap(AnyButton()); }},
      {4,
       [&] {
         // The point is chosen once, since a second call could pick another button and make this
         // two single taps.
         const Vec2 point = AnyButton();
         finger.Tap(point);
         finger.Tap(point);
       }},
      {3, [&] { finger.Tap(AnyButton(), Random::Value()); }},
      {14, [&] { finger.Tap(AnyPoint()); }},
      {14, [&] { finger.Tap(AnyObject()); }},
      {7, [&] { finger.Drag(AnyPoint(), AnyPoint(), 4); }},
      {1, [&] { finger.Pinch(Random::Range(0.5f, 2.f)); }},
      {2, [&] { Press(Key::Escape, Stage::kFrameSeconds); }},
      {2, [&] { Press(Random::Range(0, 2) ? Key::Left : Key::Right, 0.2); }},
      {12, [&] { stage.Wait(Random::Value() * 0.7); }},
      {1, [&] { Device::Current().AdvanceClock(Random::Pick(kClockJumps)); }},
  };
  // The percentages add up to 100 and must go on doing so, or some rolls would do nothing. A roll
  // of 45 goes down to 5, then 1, then -2, and gives the held tap.
  int roll = Random::Range(0, 100);
  for (const auto& [percent, deed] : deeds) {
    if ((roll -= percent) < 0) return deed();
  }
}

void Monkey::Check() {
  // Walks the enum by number, both ends included, so a class is checked only if its value lies
  // between these two.
  for (int itemClass = ToInt(EItemClass::MiniGameCoin); itemClass <= ToInt(EItemClass::GameCoupon); ++itemClass) {
    for (int tool = 1; tool <= kToolCount; ++tool) {
      const int count = DataManager::GetItemCount(static_cast<EItemClass>(itemClass), tool);
      if (count < 0) throw std::runtime_error(Format("the player has {0} of item class {1}", count, itemClass));
    }
  }
  if (const auto errors = stage.TakeUnexpectedErrors(); !errors.empty())
    throw std::runtime_error("the game logged: " + errors[0]);
  if (Time::RealNow() - lastPressable > kLongestStuck) throw std::runtime_error("nothing can be pressed");
}

Json Monkey::Visits() const {
  Json answer = Json::Object();
  for (const auto& [place, count] : visits) answer.Set(place, count);
  return answer;
}

const Command monkey("monkey", [](Stage& stage, const Arguments& arguments) {
  Monkey player(stage);
  for (int input = 0, count = arguments.Number(0); input < count; ++input) {
    player.Act();
    player.Check();
  }
  return player.Visits();
});

}  // namespace
}  // namespace zorvane::playtest
