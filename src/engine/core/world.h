// The world holds the scene tree and runs the frame loop. There is one at a time, made by the program or by a test.
//
// A frame: finished worker tasks, a pending scene change, Start, pointer events, fixed steps, Update, timers and
// routines, LateUpdate. Whatever was destroyed is then freed. Drawing is apart ("engine/draw/renderer.h").
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/node.h"
#include "engine/core/subject.h"

namespace zorvane {

class Camera;
class Input;
class PointerRouter;
class Scheduler;
class Workers;

class World {
 public:
  using SceneBuilder = std::function<void(Node& root)>;
  using Template = std::function<std::unique_ptr<Node>()>;

  World();
  ~World();
  static World& Current();

  void RunFrame(float seconds);

  // The root of the present scene, and the root of what survives a scene change.
  Node& Scene() const;
  Node& Persistent() const;
  Node& Root() const;

  // A builder fills the new scene's root before any of it wakes.
  void RegisterScene(std::string key, SceneBuilder builder);
  // Replaces the scene at the start of the next frame. An unknown key is logged and changes nothing.
  void LoadScene(std::string key);
  bool HasScene(std::string_view key) const;
  const std::string& SceneKey() const;
  bool IsChangingScene() const;

  void RegisterTemplate(std::string key, Template build);
  bool HasTemplate(std::string_view key) const;
  // A fresh subtree outside the world, or null for an unknown key.
  std::unique_ptr<Node> Instantiate(std::string_view key) const;

  // Asks the program for an orderly exit after this frame.
  void RequestQuit();
  bool IsQuitRequested() const;

  Subject<> onSceneUnloading;
  Subject<> onSceneLoaded;
  // After every component's FixedUpdate; the physics steps here.
  Subject<> onFixedStep;
  // At the start of every frame, right after the finished worker tasks: what one frame did is then all done.
  Subject<> onFrameStart;

  Camera& GetCamera() const;
  Input& GetInput() const;
  PointerRouter& GetPointerRouter() const;
  Scheduler& GetScheduler() const;
  Workers& GetWorkers() const;

  struct State;

 private:
  friend class Component;
  friend class Node;

  void Enlist(Component& component);
  void QueueStart(Component& component);
  void FreeAtEndOfFrame(std::unique_ptr<Node> node);

  void ChangeScene();
  void RunStarts();
  void RunFixedSteps();
  void RunTick(Tick tick, void (Component::*callback)());
  void FreeDestroyed();

  std::unique_ptr<State> state;
};

// The first component of that class in the scene, or null. It walks the tree: keep the result in a Ref.
template <class T>
T* FindInScene() {
  return World::Current().Scene().GetInChildren<T>();
}

}  // namespace zorvane
