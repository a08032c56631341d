/*
 * Drives each frame from RunFrame, which sets the clock and then passes control through the other
 * methods in a fixed order. Components enter through Enlist and QueueStart and are held as Refs,
 * so that one destroyed meanwhile reads as null and is skipped. Requests made during a frame, such
 * as a scene change or the freeing of a node, are only noted in State and carried out at their own
 * point in the frame.
 */
#include "engine/core/world.h"

#include <bit>
#include <map>
#include <optional>

#include "engine/core/input.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/core/workers.h"
#include "engine/draw/camera.h"
#include "engine/ui/pointer_router.h"
#include "platform/log.h"

namespace zorvane {
namespace {

// After a stall the game slows down instead of leaping ahead.
constexpr float kLongestFrame = 0.1f;

struct Clock {
  double now = 0;
  double realNow = 0;
  // Game time that no fixed step has covered yet; less than one step is left after RunFixedSteps.
  double fixedBacklog = 0;
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  std::int64_t frame = 0;
};

// Set only while a World exists, which Current() relies on.
World* current = nullptr;
Clock clock;

}  // namespace

float Time::Delta() { return clock.delta; }
float Time::RealDelta() { return clock.realDelta; }
double Time::Now() { return clock.now; }
double Time::RealNow() { return clock.realNow; }
std::int64_t Time::FrameCount() { return clock.frame; }
float Time::Scale() { return clock.scale; }
void Time::SetScale(float scale) { clock.scale = std::max(scale, 0.f); }

// Members are destroyed in reverse order: the workers first, the tree under `root` last.
struct World::State {
  Node root{"World"};
  Node* scene = nullptr;
  Node* persistent = nullptr;
  std::string sceneKey;
  std::optional<std::string> nextScene;
  bool quitRequested = false;

  std::map<std::string, SceneBuilder, std::less<>> scenes;
  std::map<std::string, Template, std::less<>> templates;

  std::vector<Ref<Component>> starting;
  std::vector<Ref<Component>> ticking[3];  // by the bit of their Tick
  std::vector<std::unique_ptr<Node>> destroyed;

  Camera camera;
  Input input;
  PointerRouter pointerRouter;
  Scheduler scheduler;
  Workers workers;
};

World::World() : state(std::make_unique<State>()) {
  current = this;
  clock = {};
  state->root.activeInWorld = true;
  state->scene = &state->root.AddChild("Scene");
  state->persistent = &state->root.AddChild("Persistent");
}

World::~World() {
  state->scene->DestroyChildren();
  // A manager's farewell may call on another that is gone already, which brings that one back.
  while (state->persistent->ChildCount() > 0) state->persistent->DestroyChildren();
  state->scene->Destroy();
  // Only after the nodes are gone, so that local work begun by their farewells is still completed.
  // The `done` callbacks of these tasks are not called any more.
  state->workers.Await(TaskKind::Local);
  state->workers.AbandonRemote();
  FreeDestroyed();
  state.reset();
  current = nullptr;
}

World& World::Current() { return *current; }

Node& World::Scene() const { return *state->scene; }
Node& World::Persistent() const { return *state->persistent; }
Node& World::Root() const { return state->root; }
Camera& World::GetCamera() const { return state->camera; }
Input& World::GetInput() const { return state->input; }
PointerRouter& World::GetPointerRouter() const { return state->pointerRouter; }
Scheduler& World::GetScheduler() const { return state->scheduler; }
Workers& World::GetWorkers() const { return state->workers; }

void World::RunFrame(float seconds) {
  ++clock.frame;
  clock.realDelta = seconds;
  clock.realNow += seconds;
  // The cap comes before the scale: a stall of 0.5 s gives a delta of 0.1 at scale 1 and 0.2 at
  // scale 2, while RealDelta() still reports 0.5.
  clock.delta = std::min(seconds, kLongestFrame) * clock.scale;
  clock.now += clock.delta;

  state->input.BeginFrame();
  state->workers.DeliverFinished();
  onFrameStart.Fire();
  // A scene requested by a finished task or by onFrameStart is therefore loaded in this same
  // frame. A request made later in the frame waits for the next.
  if (state->nextScene) ChangeScene();
  RunStarts();
  state->pointerRouter.Route(state->input);
  RunFixedSteps();
  RunTick(kTickUpdate, &Component::Update);
  state->scheduler.RunFrame();
  RunTick(kTickLate, &Component::LateUpdate);
  RunStarts();  // nothing is drawn before it has started
  FreeDestroyed();
}

void World::RegisterScene(std::string key, SceneBuilder builder) { state->scenes[std::move(key)] = std::move(builder); }

void World::LoadScene(std::string key) {
  // Checked here so that the lookup in ChangeScene cannot fail. A second request before the change
  // replaces the first.
  if (HasScene(key)) {
    state->nextScene = std::move(key);
  } else {
    LogError("No scene is registered under \"{0}\".", key);
  }
}

bool World::HasScene(std::string_view key) const { return state->scenes.contains(key); }
const std::string& World::SceneKey() const { return state->sceneKey; }
bool World::IsChangingScene() const { return state->nextScene.has_value(); }

void World::RegisterTemplate(std::string key, Template build) { state->templates[std::move(key)] = std::move(build); }
bool World::HasTemplate(std::string_view key) const { return state->templates.contains(key); }

std::unique_ptr<Node> World::Instantiate(std::string_view key) const {
  const auto found = state->templates.find(key);
  return found == state->templates.end() ? nullptr : found->second();
}

void World::RequestQuit() { state->quitRequested = true; }
bool World::IsQuitRequested() const { return state->quitRequested; }

void World::Enlist(Component& component) {
  for (const Tick tick : {kTickUpdate, kTickLate, kTickFixed}) {
    // The position of the tick's bit is the index of its list: a value of 4 would give list 2. A
    // component with several bits goes on several lists.
    if (component.tickMask & tick) state->ticking[std::countr_zero<unsigned>(tick)].push_back(component);
  }
}

void World::QueueStart(Component& component) {
  if (!component.started && !std::exchange(component.startQueued, true)) state->starting.push_back(component);
}

void World::FreeAtEndOfFrame(std::unique_ptr<Node> node) { state->destroyed.push_back(std::move(node)); }

void World::ChangeScene() {
  // Cleared before anything else runs, so that a LoadScene called by a builder or a subscriber is
  // kept for the next frame.
  const std::string key = *std::exchange(state->nextScene, std::nullopt);
  onSceneUnloading.Fire();
  state->scene->Destroy();
  state->camera.Reset();
  // The delta of this frame was computed with the old scale, so a scene loaded from a paused game
  // has a delta of 0 in its first frame.
  clock.scale = 1;

  state->sceneKey = key;
  state->scene = &state->root.AddChild("Scene");
  state->scene->SetSiblingIndex(0);
  state->scene->Hide();
  state->scenes.at(key)(*state->scene);
  state->scene->Show();
  onSceneLoaded.Fire();
}

void World::RunStarts() {
  // A Start may queue further components. They land in the fresh list that the exchange leaves
  // behind, and the loop goes on until none are left.
  while (!state->starting.empty()) {
    for (const auto& ref : std::exchange(state->starting, {})) {
      Component* component = ref.Get();
      if (!component) continue;
      // Cleared even if the component is not running now, so that it can be queued again later.
      // `started` is set before the call, which keeps Start from running twice.
      component->startQueued = false;
      if (component->running && !std::exchange(component->started, true)) component->Start();
    }
  }
}

void World::RunFixedSteps() {
  // Delta() reads as the fixed step until the loop is done. A frame of 0.05 runs two steps and
  // leaves 0.01; another 0.05 then makes 0.06 and runs three. Now() has already advanced by the
  // whole frame and stays the same for all of them.
  const float frameDelta = std::exchange(clock.delta, Time::kFixedStep);
  for (clock.fixedBacklog += frameDelta; clock.fixedBacklog >= Time::kFixedStep;) {
    clock.fixedBacklog -= Time::kFixedStep;
    RunTick(kTickFixed, &Component::FixedUpdate);
    onFixedStep.Fire();
    state->scheduler.RunFixedStep();
  }
  clock.delta = frameDelta;
}

void World::RunTick(Tick tick, void (Component::*callback)()) {
  RunStarts();
  auto& list = state->ticking[std::countr_zero<unsigned>(tick)];
  std::erase_if(list, [](const auto& component) { return !component; });
  // By index, as a callback may enlist components and make the list grow. Each Ref is read again
  // at its turn, because an earlier callback may have destroyed its component; one that has not
  // started yet is passed over until a later pass.
  for (std::size_t i = 0; i < list.size(); ++i) {
    Component* component = list[i].Get();
    if (component && component->running && component->started) (component->*callback)();
  }
}

// Destructors may hand over more nodes, so each round takes the whole list out before freeing it
// and then looks again.
void World::FreeDestroyed() {
  state->scheduler.Sweep();
  while (!state->destroyed.empty()) std::exchange(state->destroyed, {});
}

}  // namespace zorvane
