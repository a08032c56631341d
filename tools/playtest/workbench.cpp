// "workbench" loads a scene that is no part of the game: one of everything that the engine offers, each reporting into
// a label, for tests/play/engine/ to drive and for the eye to check.
#include "engine/anim/particle_emitter.h"
#include "engine/anim/tween.h"
#include "engine/core/input.h"
#include "engine/draw/camera.h"
#include "engine/physics/physics.h"
#include "engine/ui/text_input.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/child_collider.h"
#include "foundation/scenes.h"
#include "foundation/theme/theme.h"
#include "foundation/widgets/reward_widgets.h"
#include "playtest/command.h"
#include "playtest/stage.h"

namespace zorvane::playtest {
namespace {

// The "workbench" command registers and loads a scene whose builder places a ball and a brick in
// the world and adds a canvas with the interface. WorkbenchView binds the Ref fields while it
// builds the widgets, and Start and the handlers rely on those bindings. Clicks, widget events,
// the clip's event, collisions and per-frame input lead to Report, which overwrites a single
// label, so just the latest result can be read there.
class Workbench : public Component {
 public:
  void Start() override;
  void Update() override;

  void Report(std::string what) { txStatus->SetText(std::move(what)); }
  void OnClickRoutine() { StartRoutine(Countdown()); }
  void OnClickWorker() {
    // The work captures nothing from the scene; its result, 42, reaches the label through the
    // second callback alone.
    RunOnWorker([] { return 6 * 7; }, [this](int answer) { Report(Format("worker {0:000}", answer)); });
  }
  // The name has to match the clip attached in WorkbenchView, whose own event later calls
  // OnLanded.
  void OnClickClip() { animStar->Play("Hop"); }
  void OnLanded() { Report("landed"); }
  void OnClickCoins();
  void OnClickDrop();
  void OnClickRow(int row) { Report(Format("row {0}", row)); }

  Ref<Text> txStatus;
  Ref<Gauge> gauge;
  Ref<Image> imgClock;
  Ref<Animator> animStar;
  Ref<ParticleEmitter> fxCoins;
  Ref<TextInput> input;
  Ref<Node> ball;
  Ref<Node> objSwitchOn;

 private:
  Routine Countdown();
};

void Workbench::Start() {
  imgClock->fillMethod = FillMethod::Radial;
  input->onSubmit.Subscribe(this, [this](const std::string& text) { Report("typed " + text); });
  fxCoins->onFinished.Subscribe(this, [this] { Report("coins arrived"); });
  // The radius is half of the 0.6 that the ball's sprite is given in BuildWorkbench, so change the
  // two together.
  ball->AddComponent<CircleCollider>(0.3f);
  ball->AddComponent<Body>();
  ball->AddComponent<ChildCollider>().InitData(EColliderType::CollisionEnter,
                                               [this](Collider&) { Report("hit the wall"); });
}

void Workbench::Update() {
  const Input& input = Input::Current();
  if (input.KeyReleased(Key::Escape)) Report("back");
  if (input.PinchDelta() > 0) Report("spread");
  // A press over the interface counts as no press, so clicking a widget that covers the ball
  // doesn't report a touch.
  const Touch* press = input.IsPointerOverUI() ? nullptr : input.Pressed();
  if (press && !physics::CollidersAt(Camera::Main().ScreenToWorld(press->position)).empty()) Report("touched the ball");
}

Routine Workbench::Countdown() {
  // One function drives both the bar and the clock, so they can't drift apart. At t = 0.5 both
  // stand at 0.35, and at t = 1 they reach 0.7, which agrees with the bar's "7 / 10". The lambda
  // is a local of the coroutine and so outlives each co_await.
  const auto fill = [this](float t) { gauge->fillAmount = imgClock->fillAmount = 0.7f * t; };
  co_await Tween(1, fill);
  co_await Seconds(0.5);
  Report("counted");
}

void Workbench::OnClickCoins() {
  // Sprite, bursts and target are set before Show, so that the emitter starts with them. The label
  // is the target, and the subscription made in Start reports when the emitter finishes.
  fxCoins->style.sprite = "Item/Coin";
  fxCoins->style.bursts = RewardBursts(12);
  fxCoins->target = txStatus->GetNode();
  fxCoins->Show();
  AudioManager::Instance().OnSFXGetSound(EItemClass::GameCash);
}

// The ball travels along y = -3 from x = -1 to x = 4, through the brick centred on x = 2. The
// brick's left side is at 1.5, so with a radius of 0.3 contact begins near x = 1.2. Moving either
// sprite off this line would end the collision report.
void Workbench::OnClickDrop() { StartRoutine(MoveTo(ball, {4, -3}, 1)); }

ui::View WorkbenchView(Workbench& bench, Node& ball) {
  bench.ball = ball;
  const auto button = [](const ui::Command& command) {
    // sizeof counts the terminating zero, hence the - 1: seven characters are cut, and
    // "OnClickDrop" becomes "Drop". A handler used here must keep that prefix, and substr throws
    // if the name is shorter than it.
    return theme::Button(command.name.substr(sizeof "OnClick" - 1), command, {.width = 260, .height = 130});
  };
  const auto row = [&](int i) {
    return theme::Card(theme::Note(Format("Row {0}", i + 1))) | ui::FillX |
           theme::Clickable(ACTION(bench, OnClickRow, i + 1));
  };
  // The hop rises to 120 at 0.3 and is back at 0 by 0.9, the moment its event fires. The event's
  // text must stay equal to the name of the method passed to OnEvent.
  ui::View star =
      theme::Symbol(theme::Sign::Star, 130, theme::kGold) |
      ui::HasClip(Clip("Hop").Y({{0, 0}, {0.3, 120, Ease::Out}, {0.9, 0, Ease::OutBounce}}).Event(0.9f, "OnLanded")) |
      ui::OnEvent(ACTION(bench, OnLanded)) | FIELD(bench, animStar);
  ui::View sliced = ui::Picture("Item/Coupon", 300, 130);
  sliced->Get<Image>()->mode = Image::Mode::Sliced;
  sliced->Get<Image>()->border = {60, 40, 60, 40};

  return ui::Stack(
      theme::Panel(
          theme::Heading("ready") | FIELD(bench, txStatus),
          theme::Note("Find <color=#F2594B>it</color>, <size=80>숨은 그림</size>을 찾아요, 找到藏起來的東西。 ₩1,200"),
          theme::Tabs({{"One"}, {"Two"}, {"Three"}}),
          ui::Row(star, ui::Icon("Item/Clock", 130) | FIELD(bench, imgClock), ui::Icon("Item/Coin", 130) | ui::Grey,
                  ui::Icon("Item/Chest", 130) | ui::Tint(theme::kBlue), sliced, theme::CheckMark(),
                  theme::Starburst("-60%"), theme::Switch({}, FIELD(bench, objSwitchOn))) |
              ui::Gap(20),
          theme::Bar(theme::kGreen, 70, "7 / 10") | ui::FillX | FIELD(bench, gauge),
          ui::Row(button(ACTION(bench, OnClickRoutine)), button(ACTION(bench, OnClickWorker)),
                  button(ACTION(bench, OnClickClip)), button(ACTION(bench, OnClickCoins)),
                  button(ACTION(bench, OnClickDrop))) |
              ui::Gap(12),
          theme::InputField("Name") | FIELD(bench, input),
          ui::Scroll(ui::Column(ui::Repeat(40, row)) | ui::Gap(12)) | ui::Grow,
          FlyingRewardView() | FIELD(bench, fxCoins)) |
      ui::Size(1540, 1900) | ui::Anchor(ui::kTop));
}

void BuildWorkbench(Node& root) {
  Camera::Main().background = theme::kTeal;
  // The ball is made before the canvas because the view takes a reference to it and stores it in
  // the component.
  Node& ball = AddSprite(root, "Icon/soccer-ball", {-1, -3}, {0.6, 0.6}).GetNode();
  ball.name = "ball";
  AddSprite(root, "Icon/brick", {2, -3}, {1, 1}).GetNode().AddComponent<BoxCollider>(Vec2{1, 1});
  root.Add(ui::ScreenCanvas(ui::Make<Workbench>(WorkbenchView, ball)));
}

const Command workbench("workbench", [](Stage& stage, const Arguments&) {
  World::Current().RegisterScene(SceneKey("Workbench"), BuildWorkbench);
  World::Current().LoadScene(SceneKey("Workbench"));
  // Runs a frame before answering, so the script's next command comes after the scene has been
  // given one.
  stage.Frame();
  return Json();
});

}  // namespace
}  // namespace zorvane::playtest
