// A node is one thing in the scene tree: a transform, a rectangle, components and children. Sprites in the world and
// widgets on a canvas are the same kind of node; the only difference is that a canvas lays its nodes out.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/box.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math.h"

namespace zorvane {

class Graphic;
class PointerTarget;

// What clips and press effects add on top of a node's own transform, so that they never fight with code or layout.
struct Pose {
  Vec2 offset;
  Vec2 scale{1, 1};
  float rotation = 0;
  float alpha = 1;
};

enum class CanvasKind { None, Screen, World };

class Node final : public Object {
 public:
  explicit Node(std::string name = {});
  ~Node() override;

  // In the parent's units. On a canvas it is the offset from where the layout puts the node, which for a plain child
  // is the middle of its parent.
  Vec2 position;
  Vec2 scale{1, 1};
  float rotation = 0;
  Vec2 pivot = Box::kMiddle;  // the point of the rectangle that the node turns and scales about
  Pose pose;

  // These hold for the whole subtree.
  float alpha = 1;
  Color tint;
  bool grey = false;
  bool clipsChildren = false;
  // The scene's backdrop: where it covers the whole picture, it goes on into the bands of a window of another shape,
  // mirrored at each edge so that it runs on without a seam, and takes touches there too. Not its children.
  bool bleeds = false;
  // Nodes are drawn in tree order. An order lifts or sinks a subtree within its canvas, or within the world.
  std::optional<int> order;

 private:
  // What the scene walk reads of every node in every frame, kept beside the fields above within a node's first 256
  // bytes, which the walk fetches ahead of reading them.
  std::vector<std::unique_ptr<Node>> children;
  std::vector<Graphic*> graphics;
  std::vector<PointerTarget*> pointerTargets;
  int targetsWithin = 0;  // pointer targets on this node and below it, so that a walk for them passes the rest by
  Vec2 placedAt;
  Vec2 placedSize;
  CanvasKind canvas = CanvasKind::None;
  bool activeSelf = true;
  bool layoutDirty = false;

 public:
  std::string name;
  std::string tag;
  std::string layer;  // what physics queries filter by

  // A node can go by further names: those of the fields that refer to it.
  void AddName(std::string another);
  bool HasName(std::string_view wanted) const;

  // --- The tree ---

  Node* Parent() const { return parent; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  Node& Child(int index) const { return *children.at(index); }
  // A copy of the list, so a loop over it may add, move and destroy children.
  std::vector<Node*> Children() const;
  // The first node of that name in this subtree, this one included, active or not.
  Node* Find(std::string_view wanted);
  bool IsWithin(const Node& ancestor) const;

  Node& Add(std::unique_ptr<Node> child);
  Node& AddChild(std::string childName = {});
  // Keeps the local transform.
  void SetParent(Node& newParent);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void BringToFront();

  // Takes the subtree out of the tree and empties every Ref to it, at once.
  void Destroy();
  void DestroyChildren();

  void SetActive(bool active);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  bool IsActiveSelf() const { return activeSelf; }
  bool IsActiveInWorld() const { return activeInWorld; }

  // --- Components ---

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    return Attach(std::make_unique<T>(std::forward<Args>(args)...));
  }

  template <class T>
  T& Attach(std::unique_ptr<T> component) {
    T& attached = *component;
    AttachComponent(component.release(), TicksOf<T>());
    return attached;
  }

  template <class T>
  T* Get() const {
    return static_cast<T*>(FindComponent(Is<T>));
  }
  // Both look at this node first, and at inactive nodes too.
  template <class T>
  T* GetInChildren() const {
    return static_cast<T*>(FindComponentBelow(Is<T>));
  }
  template <class T>
  T* GetInParents() const {
    return static_cast<T*>(FindComponentAbove(Is<T>));
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
  const std::vector<Graphic*>& Graphics() const { return graphics; }

  // --- Geometry. Asking brings the layout up to date. ---

  const Box& GetBox() const { return box; }
  Box& EditBox();
  void SetSize(Vec2 newSize);
  Vec2 Size() const;
  Rect LocalRect() const;

  Transform WorldTransform() const;
  Vec2 WorldPosition() const { return WorldTransform().origin; }
  void SetWorldPosition(Vec2 world);
  Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }
  Vec2 ToWorld(Vec2 local) const { return WorldTransform()(local); }
  Vec2 ToLocal(Vec2 world) const { return WorldTransform().Inverse()(world); }

  // Makes this node the root of a laid-out subtree. A screen canvas stands in front of the camera and fills the view.
  void MakeCanvas(CanvasKind kind);
  CanvasKind Canvas() const { return canvas; }
  void MarkLayoutDirty();

 private:
  friend class Layout;
  friend class SceneWalk;
  friend class World;

  using Test = bool (*)(const Component&);
  template <class T>
  static bool Is(const Component& component) {
    return dynamic_cast<const T*>(&component) != nullptr;
  }
  Component* FindComponent(Test test) const;
  Component* FindComponentBelow(Test test) const;
  Component* FindComponentAbove(Test test) const;
  void AttachComponent(Component* owned, unsigned ticks);

  std::unique_ptr<Node> Detach();
  // Adds `count` to the pointer targets within this node and each of its ancestors.
  void CountTargets(int count);
  void RefreshActive();
  void UpdateActiveFlags(std::vector<Ref<Component>>& affected);
  void DestroySubtree();
  void UpdateLayout() const;
  Transform LocalTransform() const;
  Rect PlacedRect() const { return {-(placedSize * pivot), placedSize - placedSize * pivot}; }

  Node* parent = nullptr;
  std::vector<std::unique_ptr<Component>> components;
  std::vector<std::string> otherNames;
  bool activeInWorld = false;
  bool destroying = false;

  Box box;
  struct {
    unsigned pass = 0;
    float maxWidth = 0;
    Vec2 size;
  } measured;
};

}  // namespace zorvane
