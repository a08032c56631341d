/*
 * Checks which callbacks still run, and when, as nodes, components and scenes go away under
 * routines, timers, listeners, worker results and clips. Callbacks append words to one shared
 * trace while the world runs frames of a sixtieth of a second, and comparing the whole trace shows
 * a missing, extra or misplaced call alike. Several callbacks destroy their own owner or caller
 * halfway and then go on using what they captured. The last test compares a count of motion steps
 * instead.
 */
#include <gmock/gmock.h>

#include "engine/anim/animator.h"
#include "engine/anim/particle_emitter.h"
#include "engine/anim/tween.h"
#include "engine/core/time.h"
#include "engine/core/workers.h"
#include "engine/core/world.h"

namespace zorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

class Probe : public Component {
 public:
  explicit Probe(Trace& trace) : trace(trace) {}

  void Awake() override { trace.push_back("awake"); }
  void OnEnable() override { trace.push_back("enable"); }
  void Start() override { trace.push_back("start"); }
  void Update() override { trace.push_back("update"); }
  void LateUpdate() override { trace.push_back("late"); }
  void OnDisable() override { trace.push_back("disable"); }
  void OnDestroy() override { trace.push_back("destroy"); }

  // A reference, because the words a probe writes while it is destroyed are read after it is gone.
  Trace& trace;
};

Routine Inner(Trace& trace, Action midway) {
  const std::string local(100, 'x');  // on the heap, so that the sanitizers see a frame that leaks or is freed early
  co_await NextFrame();
  midway();
  // Reads the local after midway may have ended this very routine: its frame has to last until the
  // next suspension, which is why "x" is still expected then.
  trace.push_back(local.substr(0, 1));
  co_await NextFrame();
  trace.push_back("inner done");
}

Routine Outer(Trace& trace, Action midway) {
  co_await Inner(trace, midway);
  trace.push_back("outer done");
}

class LifetimeTest : public testing::Test {
 protected:
  Component& NewOwner() { return world.Scene().AddChild().AddComponent<Component>(); }
  void Run(int frames) {
    while (frames-- > 0) world.RunFrame(1.f / 60);
  }
  Action Note(std::string word) {
    return [this, word] { trace.push_back(word); };
  }

  // Declared before the world and so destroyed after it: whatever writes while the world is torn
  // down still finds a live trace.
  Trace trace;
  World world;
};

TEST_F(LifetimeTest, CallbacksComeInOrderAndOnlyInsideTheWorld) {
  auto outside = std::make_unique<Node>();
  const Ref<Probe> probe = outside->AddComponent<Probe>(trace);
  Run(1);
  EXPECT_THAT(trace, IsEmpty());

  Node& node = world.Scene().Add(std::move(outside));
  Run(1);
  node.Hide();
  Run(1);
  node.Show();
  // No frame runs between Show and the check, so the last enable, disable and destroy have to come
  // from within these two calls.
  node.Destroy();
  EXPECT_THAT(trace,
              ElementsAre("awake", "enable", "start", "update", "late", "disable", "enable", "disable", "destroy"));
  EXPECT_FALSE(probe);

  Run(1);
  // New components may take the place the probe had in memory; the old reference has to stay empty
  // and not point to one of them.
  for (int i = 0; i < 4; ++i) NewOwner();
  EXPECT_FALSE(probe) << "its slot has a new tenant";
}

TEST_F(LifetimeTest, ARoutineEndsWhenItsOwnerGoesInTheMiddleOfIt) {
  const std::function<void(Component&, Handle&)> endings[] = {
      [](Component& owner, Handle&) { owner.GetNode().Destroy(); },
      [](Component& owner, Handle&) { owner.Hide(); },
      [](Component&, Handle& routine) { routine.Stop(); },
  };
  for (const auto& end : endings) {
    Component& owner = NewOwner();
    Handle routine;
    // The lambda holds the handle by reference, and Inner waits a frame before calling it, so the
    // handle is already assigned when an ending stops it.
    routine = owner.StartRoutine(Outer(trace, [&] { end(owner, routine); }));
    Run(4);
    EXPECT_THAT(std::exchange(trace, {}), ElementsAre("x"));
    EXPECT_FALSE(routine.IsRunning());
  }
  NewOwner().StartRoutine(Outer(trace, [] {}));
  // Two frames are enough for the two waits in Inner, so Outer has to go on in the same frame in
  // which Inner ends.
  Run(2);
  EXPECT_THAT(trace, ElementsAre("x", "inner done", "outer done"));
}

TEST_F(LifetimeTest, TimersFollowTheirClocksAndEndWithTheirOwner) {
  Component& owner = NewOwner();
  owner.After(1, Note("game"));
  owner.AfterReal(1, Note("real"));
  Time::SetScale(0.5f);
  Run(59);
  EXPECT_THAT(trace, IsEmpty());
  Run(1);
  EXPECT_THAT(trace, ElementsAre("real"));
  // At half speed one game second takes 120 frames: 59 + 1 brought the real timer, and these 60
  // bring the game timer.
  Run(60);
  EXPECT_THAT(std::exchange(trace, {}), ElementsAre("real", "game"));

  // The second call finds one word in the trace and destroys the owner, then still reads its
  // captured string, so the callback has to outlive its own cancelling. A full second would
  // otherwise bring about ten calls.
  owner.EveryReal(0.1, [&, word = std::string(40, 'b')] {
    if (trace.size() == 1) owner.GetNode().Destroy();
    trace.push_back(word);
  });
  Run(60);
  EXPECT_EQ(trace.size(), 2u);
}

TEST_F(LifetimeTest, ASubjectSurvivesWhateverItsListenersDo) {
  auto subject = std::make_unique<Subject<int>>();
  Component& first = NewOwner();
  Component& second = NewOwner();
  subject->Subscribe(&first, [&](int value) {
    first.GetNode().Destroy();
    second.GetNode().Destroy();
    subject->Subscribe(&NewOwner(), Note("newcomer"));
    // The subject goes while it is firing. The third listener is still called, the second is not
    // since its owner is gone, and the newcomer is not since it joined during this call.
    subject.reset();
    trace.push_back(std::to_string(value));
  });
  subject->Subscribe(&second, Note("second"));
  subject->Subscribe(&NewOwner(), Note("third"));
  subject->Fire(7);
  EXPECT_THAT(trace, ElementsAre("7", "third"));
}

TEST_F(LifetimeTest, ASceneChangeEndsTheScenesWorkButNotAManagers) {
  Component& manager = world.Persistent().AddChild().AddComponent<Component>();
  world.RegisterScene("Next", [](Node&) {});
  for (Component* owner : {&NewOwner(), &manager}) {
    const std::string name = owner == &manager ? "manager" : "scene";
    owner->RunOnWorker([name] { return name; }, [this](std::string result) { trace.push_back(result); });
    owner->After(0.1, owner->Guard(Note(name + " timer")));
  }
  // Game timers stand still at scale 0, yet the manager's 0.1 s timer is expected within ten
  // frames, about 0.17 s: the clock has to run again after the scene change.
  Time::SetScale(0);
  world.Scene().DestroyChildren();
  world.LoadScene("Next");
  // Waits for the tasks before any frame runs, so the result does not depend on how fast the
  // threads are.
  world.GetWorkers().Await(TaskKind::Local);
  Run(10);
  EXPECT_THAT(trace, ElementsAre("manager", "manager timer"));
}

TEST_F(LifetimeTest, AClipAddsToThePlaceOfItsNodeAndFiresEachEventOnce) {
  Node& node = world.Scene().AddChild();
  node.position = {10, 0};
  auto& animator = node.AddComponent<Animator>();
  animator.Add(Clip("Go").X({{0, 0}, {1, 4, Ease::Linear}}).Event(0, "begin").Event(1, "end"));
  animator.Add(Clip("Rest").Scale({{0, 2}}).Event(0.5f, "beat").Loop());
  animator.On(&node, "begin", Note("begin"));
  animator.On(&node, "end", [&] { animator.Play("Rest"); });
  animator.On(&node, "beat", Note("beat"));

  animator.Play("Go");
  Run(30);
  EXPECT_NEAR(node.WorldPosition().x, 12, 0.01);
  // Go ends after 60 of the 130 frames and its event starts Rest. The other 70, about 1.17 s, hold
  // two beats of a loop half a second long, and the node is back at 10 because Rest does not move
  // it.
  Run(100);
  EXPECT_EQ(node.WorldPosition().x, 10);
  EXPECT_THAT(trace, ElementsAre("begin", "beat", "beat"));
}

// The frame loop slows the drawing once nothing happens: a movement that ends counts as something happening while it
// runs, and one that loops for ever does not.
TEST_F(LifetimeTest, OnlyMovementsThatEndCountAsSomethingHappening) {
  Node& node = world.Scene().AddChild();
  auto& animator = node.AddComponent<Animator>();
  animator.Add(Clip("Shine").Scale({{0, 1}, {1, 2}}).Loop());
  animator.Add(Clip("Grow").Scale({{0, 0}, {0.5f, 1}}));
  const auto moves = [&](int frames) {
    const std::uint64_t before = OneOffMotionSteps();
    Run(frames);
    return OneOffMotionSteps() != before;
  };

  animator.Play("Shine");
  EXPECT_FALSE(moves(200));
  animator.Play("Grow");
  EXPECT_TRUE(moves(1));
  // Grow lasts 30 frames, so after 1 + 40 it is over while Shine still loops.
  Run(40);
  EXPECT_FALSE(moves(10));

  node.AddComponent<Component>().StartRoutine(FadeTo(&node, 0, 0.5f));
  EXPECT_TRUE(moves(1));
  EXPECT_TRUE(moves(28));
  Run(5);
  EXPECT_FALSE(moves(10));

  ParticleStyle sparkle{.bursts = {{.time = 0, .count = 3}}, .life = 0.2f, .repeatEvery = 0.5f};
  world.Scene().AddChild().AddComponent<ParticleEmitter>(sparkle);
  EXPECT_FALSE(moves(100));
  sparkle.repeatEvery = 0;
  // This burst comes once and lives 0.2 s, or 12 frames, so it is over after 1 + 20, while the
  // repeating emitter goes on uncounted.
  world.Scene().AddChild().AddComponent<ParticleEmitter>(sparkle);
  EXPECT_TRUE(moves(1));
  Run(20);
  EXPECT_FALSE(moves(10));
}

}  // namespace
}  // namespace zorvane
