/*
 * Keeps the scene tree together with what is derived from it: active flags, counts of pointer
 * targets and layout marks. Parents own their children; Add and Detach hand that ownership over
 * and adjust the counts and marks on the way up. A change of activity first settles the flags of
 * the subtree, then refreshes its components. Layout is lazy: edits mark the canvases above, and a
 * geometry query runs it.
 */
#include "engine/core/node.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/draw/camera.h"
#include "engine/draw/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_target.h"

namespace zorvane {

Node::Node(std::string name) : name(std::move(name)) {}
Node::~Node() = default;

void Node::AddName(std::string another) {
  if (name.empty()) {
    name = std::move(another);
  } else if (!HasName(another)) {
    otherNames.push_back(std::move(another));
  }
}

bool Node::HasName(std::string_view wanted) const {
  return name == wanted || std::find(otherNames.begin(), otherNames.end(), wanted) != otherNames.end();
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> list;
  list.reserve(children.size());
  for (const auto& child : children) list.push_back(child.get());
  return list;
}

Node* Node::Find(std::string_view wanted) {
  if (HasName(wanted)) return this;
  for (const auto& child : children) {
    if (Node* found = child->Find(wanted)) return found;
  }
  return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const { return this == &ancestor || (parent && parent->IsWithin(ancestor)); }

// The parent link comes first, since RefreshActive reads it. The child brings its whole count: one
// with 3 targets within adds 3 to this node and to each ancestor.
Node& Node::Add(std::unique_ptr<Node> child) {
  Node& added = *children.emplace_back(std::move(child));
  added.parent = this;
  CountTargets(added.targetsWithin);
  MarkLayoutDirty();
  if (IsDestroyed()) {
    added.DestroySubtree();
  } else {
    added.RefreshActive();
  }
  return added;
}

Node& Node::AddChild(std::string childName) { return Add(std::make_unique<Node>(std::move(childName))); }

void Node::SetParent(Node& newParent) {
  // A root has no owner to take it from, and a node moved into its own subtree would end up owning
  // itself.
  if (!parent || parent == &newParent || newParent.IsWithin(*this)) return;
  placedAt = {};
  // Detach leaves activeInWorld as it was, so a move between two active parents runs no OnDisable
  // or OnEnable.
  newParent.Add(Detach());
}

int Node::SiblingIndex() const {
  if (!parent) return 0;
  const auto& siblings = parent->children;
  const auto self = std::find_if(siblings.begin(), siblings.end(), [this](auto& node) { return node.get() == this; });
  return static_cast<int>(self - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  Node* const owner = parent;
  if (!owner) return;
  // Detach also takes the targets off the ancestors, hence the count below. The index is a place
  // among the others: of A, B, C, moving A to 1 gives B, A, C, and the 3 from BringToFront is
  // clamped to 2.
  auto self = Detach();
  parent = owner;
  owner->CountTargets(targetsWithin);
  owner->children.insert(owner->children.begin() + std::clamp(index, 0, owner->ChildCount()), std::move(self));
}

void Node::BringToFront() {
  if (parent) SetSiblingIndex(parent->ChildCount());
}

std::unique_ptr<Node> Node::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  auto self = std::move(*place);
  parent->children.erase(place);
  parent->CountTargets(-targetsWithin);
  parent->MarkLayoutDirty();
  parent = nullptr;
  return self;
}

void Node::Destroy() {
  if (destroying) return;
  // Nodes below get the destroying flag too, so a later Destroy on one of them returns at once and
  // it is freed along with this node.
  DestroySubtree();
  if (parent) World::Current().FreeAtEndOfFrame(Detach());
}

void Node::DestroyChildren() {
  const auto doomed = Children();
  for (auto child = doomed.rbegin(); child != doomed.rend(); ++child) (*child)->Destroy();
}

void Node::DestroySubtree() {
  if (std::exchange(destroying, true)) return;
  MarkDestroyed();
  activeInWorld = false;
  for (std::size_t i = 0; i < components.size(); ++i) components[i]->Destroy();
  for (Node* child : Children()) child->DestroySubtree();
}

void Node::CountTargets(int count) {
  for (Node* node = this; node; node = node->parent) node->targetsWithin += count;
}

void Node::SetActive(bool active) {
  if (activeSelf == active) return;
  activeSelf = active;
  if (parent) parent->MarkLayoutDirty();
  RefreshActive();
}

// All flags change before any callback runs, so a callback sees the tree as it now is.
void Node::RefreshActive() {
  // Held as Refs, since one callback may destroy a component later in the list; its Ref is then
  // empty and it is passed over.
  std::vector<Ref<Component>> affected;
  UpdateActiveFlags(affected);
  for (const auto& component : affected) {
    if (component) component->Refresh();
  }
}

void Node::UpdateActiveFlags(std::vector<Ref<Component>>& affected) {
  // Without a parent the result is false, which keeps a template asleep until it is added to the
  // world.
  const bool active = activeSelf && !destroying && parent && parent->activeInWorld;
  if (active == activeInWorld) return;
  activeInWorld = active;
  for (const auto& component : components) {
    if (!active) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : children) child->UpdateActiveFlags(affected);
}

void Node::AttachComponent(Component* owned, unsigned ticks) {
  Component& component = *components.emplace_back(owned);
  component.ownerNode = this;
  component.tickMask = ticks;
  if (auto* graphic = dynamic_cast<Graphic*>(owned)) {
    graphics.push_back(graphic);
    MarkLayoutDirty();
  }
  if (auto* target = dynamic_cast<PointerTarget*>(owned)) {
    pointerTargets.push_back(target);
    CountTargets(1);
  }
  if (IsDestroyed()) component.Destroy();
  component.Refresh();
}

Component* Node::FindComponent(Test test) const {
  for (const auto& component : components) {
    if (test(*component)) return component.get();
  }
  return nullptr;
}

Component* Node::FindComponentBelow(Test test) const {
  if (Component* own = FindComponent(test)) return own;
  for (const auto& child : children) {
    if (Component* found = child->FindComponentBelow(test)) return found;
  }
  return nullptr;
}

Component* Node::FindComponentAbove(Test test) const {
  Component* own = FindComponent(test);
  return own || !parent ? own : parent->FindComponentAbove(test);
}

Box& Node::EditBox() {
  MarkLayoutDirty();
  return box;
}

void Node::SetSize(Vec2 newSize) {
  if (box.size == newSize) return;
  EditBox().size = newSize;
  // Outside a canvas no layout runs, so the placed size is set here. A size of (-5, 40) stays so
  // in the box but is placed as (0, 40).
  placedSize = {std::max(newSize.x, 0.f), std::max(newSize.y, 0.f)};
}

Vec2 Node::Size() const {
  UpdateLayout();
  return placedSize;
}

Rect Node::LocalRect() const {
  UpdateLayout();
  return PlacedRect();
}

Transform Node::LocalTransform() const {
  return Transform::Of(placedAt + position + pose.offset, rotation + pose.rotation, scale * pose.scale);
}

Transform Node::WorldTransform() const {
  UpdateLayout();
  Transform transform;
  for (const Node* node = this; node; node = node->parent) {
    transform = node->LocalTransform() * transform;
    // The camera places a screen canvas, so whatever lies above it has no say.
    if (node->canvas == CanvasKind::Screen) return Camera::Main().CanvasToWorld() * transform;
  }
  return transform;
}

void Node::SetWorldPosition(Vec2 world) {
  UpdateLayout();
  // Undoes the sum in LocalTransform: for 50 in the parent's units, with placedAt 20 and a pose
  // offset of 5, position becomes 25.
  position = (parent ? parent->ToLocal(world) : world) - placedAt - pose.offset;
}

void Node::MakeCanvas(CanvasKind kind) {
  canvas = kind;
  if (kind == CanvasKind::Screen) SetSize(kCanvasSize);
  MarkLayoutDirty();
}

void Node::MarkLayoutDirty() {
  for (Node* node = this; node; node = node->parent) {
    if (node->canvas != CanvasKind::None) node->layoutDirty = true;
  }
}

void Node::UpdateLayout() const {
  Node* outermost = nullptr;
  for (Node* node = const_cast<Node*>(this); node; node = node->parent) {
    if (node->canvas != CanvasKind::None) outermost = node;
    if (node->canvas == CanvasKind::Screen) break;
  }
  // Checking the outermost canvas is enough, because MarkLayoutDirty marks each canvas on the way
  // up.
  if (outermost && outermost->layoutDirty) Layout::Run(*outermost);
}

}  // namespace zorvane
