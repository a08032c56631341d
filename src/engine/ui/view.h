// The words in which screens are written. A View is a subtree that is not in the world yet; containers nest views and
// `|` applies modifiers:
//
//   ui::Row(ui::Picture("Item/Coin", 90), ui::Label("0", style) | FIELD(shop, txCoins) | ui::Grow)
//       | ui::Gap(16) | ui::Width(400) | ui::Anchor(ui::kTopRight) | ui::Margin(40)
//
// Measures are canvas units (1620 x 2880), y up. A node fits its content unless told otherwise, and sits in the middle
// of its place. Hidden nodes take no room. Arguments are evaluated in no fixed order, so bind lists with ITEM.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/node.h"
#include "engine/draw/image.h"
#include "engine/draw/shape.h"
#include "engine/draw/text.h"
#include "engine/ui/button.h"

namespace zorvane {
struct ParticleStyle;
}

namespace zorvane::ui {

class View {
 public:
  View();  // nothing: containers pass over it
  View(std::unique_ptr<Node> node);
  View(View&&) noexcept;
  View& operator=(View&&) noexcept;
  ~View();

  explicit operator bool() const { return node != nullptr; }
  Node* operator->() const { return node.get(); }
  Node& operator*() const { return *node; }
  // So that `parent.Add(view)` puts it into the world.
  operator std::unique_ptr<Node>() && { return std::move(node); }

 private:
  std::unique_ptr<Node> node;
};

// A list of views, spread out where a container takes it.
class Views {
 public:
  Views();
  Views(Views&&) noexcept;
  ~Views();

  template <class... Children>
  static Views Of(Children&&... children) {
    Views views;
    (views.Add(std::move(children)), ...);
    return views;
  }

  void Add(View view);
  void Add(Views views);
  void MoveInto(Node& parent);

 private:
  std::vector<View> list;
};

class Modifier {
 public:
  explicit Modifier(std::function<void(Node&)> apply);
  Modifier(const Modifier&);
  ~Modifier();

  void operator()(Node& node) const { apply(node); }

 private:
  std::function<void(Node&)> apply;
};

View operator|(View view, const Modifier& modifier);
View operator|(View view, void (*modifier)(Node&));

// A named handler. ACTION makes one from a member function; others are written `{"OnClickTab", this, [=, this] {...}}`.
struct Command {
  std::string name;
  const Object* owner = nullptr;
  Action run;

  explicit operator bool() const { return owner != nullptr; }
};

// --- Containers ---

View Container(Flow flow, Views children, int columns = 1);

// Children lie on top of each other, the last uppermost. Place them with Anchor and At.
template <class... Children>
View Stack(Children&&... children) {
  return Container(Flow::Stack, Views::Of(children...));
}
template <class... Children>
View Row(Children&&... children) {
  return Container(Flow::Row, Views::Of(children...));
}
template <class... Children>
View Column(Children&&... children) {
  return Container(Flow::Column, Views::Of(children...));
}
// Cells are all as large as the largest. Cells with FillX share the whole width.
template <class... Children>
View Grid(int columns, Children&&... children) {
  return Container(Flow::Grid, Views::Of(children...), columns);
}
// Along its axis a scroll view needs a size, Fill or Grow. Across, it and its content fill their place.
View Scroll(View content);
View ScrollX(View content);

Views Repeat(int count, const std::function<View(int)>& make);
// Takes the room left over in a row or column.
View Spacer();

// The root of a scene's interface. Higher orders are drawn on top; popups begin at 100.
View ScreenCanvas(View content, int order = 0);
// Puts a piece of interface into the world, such as a bubble over a character. Its position is in world units.
View WorldCanvas(View content, float worldUnitsPerCanvasUnit);

// --- Leaves ---

View Label(std::string text, const TextStyle& style);
// Keeps the picture's shape within the size. With no size it is as large as it was drawn.
View Picture(Sprite sprite, float width = Box::kAuto, float height = Box::kAuto);
inline View Icon(Sprite sprite, float side) { return Picture(sprite, side, side); }
// Covers its place with the picture.
View Backdrop(Sprite sprite);
View Plate(const ShapeStyle& style);
View Custom(Drawing::Function draw, Color color = kWhite);
View Particles(const ParticleStyle& style);

// --- Size and place ---

inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

Modifier Size(float width, float height);
Modifier Size(float side);
Modifier Width(float width);
Modifier Height(float height);
Modifier MinSize(float width, float height);
void Fill(Node& node);
void FillX(Node& node);
void FillY(Node& node);
// Takes a share of the room left over in a row or column; in a column it also fills the width.
void Grow(Node& node);
// Lays the node's edge or corner against the same of its place.
Modifier Anchor(Vec2 anchor);
// Puts the node's middle on a point of the whole parent, outside its flow: a badge on a corner, a ribbon on an edge.
Modifier Pin(Vec2 anchor, float x = 0, float y = 0);
// Outside the parent's flow, padding and size, placed as in a stack.
void Float(Node& node);
Modifier At(float x, float y);
Modifier At(Vec2 position);
// The point that it turns and scales about; Origin also makes it the point that At places, such as a figure's feet.
Modifier Pivot(Vec2 pivot);
Modifier Origin(Vec2 origin);
Modifier Margin(float all);
Modifier Margin(float horizontal, float vertical);
Modifier Margin(float left, float top, float right, float bottom);

// --- Arranging children ---

Modifier Padding(float all);
Modifier Padding(float horizontal, float vertical);
Modifier Padding(float left, float top, float right, float bottom);
Modifier Gap(float gap);
Modifier Gap(float horizontal, float vertical);
// Where children without an anchor sit, and where a row, column or grid sits when it has room to spare.
Modifier Align(Vec2 align);
// Adds a child to a finished view.
Modifier With(View child);

// --- Look ---

// Draws a shape or a picture behind the node's children.
Modifier Background(const ShapeStyle& style);
Modifier Background(Drawing::Function draw, Color color = kWhite, Drawing::Reads reads = Drawing::Reads::Anything);
Modifier Scale(float scale);
Modifier Rotate(float degrees);
Modifier Alpha(float alpha);
Modifier Tint(Color tint);
Modifier Order(int order);
void FlipX(Node& node);
void Grey(Node& node);
void Clipped(Node& node);
void Hidden(Node& node);

// --- Behaviour ---

Modifier Name(std::string name);
Modifier Tag(std::string tag);
// Keeps touches from whatever lies below.
void Blocks(Node& node);
// Makes it the scene's backdrop, which a window of another shape shows in its bands too (see Node::bleeds).
void Bleeds(Node& node);
// These make the node a button if it is none yet. Tappable alone is for code that subscribes to `onClick` itself.
void Tappable(Node& node);
Modifier OnClick(const Command& command);
Modifier OnPress(const Command& command);
Modifier OnRelease(const Command& command);
// Both add a clip to the node's animator. Plays makes it start whenever the node is shown; give it first.
Modifier Plays(const Clip& clip);
Modifier HasClip(const Clip& clip);
// Runs the command at each clip event of its name.
Modifier OnEvent(const Command& command);

// Adds a component without a view of its own.
template <class T>
void Has(Node& node) {
  node.AddComponent<T>();
}

// Builds a widget: makes its component, lets `build` write the view with references into it, and joins the two.
template <class T, class Build, class... Args>
View Make(Build build, Args&&... args) {
  auto component = std::make_unique<T>();
  View view = build(*component, std::forward<Args>(args)...);
  view->Attach(std::move(component));
  return view;
}

// What FIELD does. A component is looked for on the view's root, then below it.
class FieldBinder {
 public:
  template <class T>
  FieldBinder(Ref<T>& field, const char* name) : field(&field), name(name), bind(&Bind<T>) {}
  template <class T>
  FieldBinder(std::vector<Ref<T>>& list, std::size_t index, const char* name) : field(&list), index(index), name(name) {
    if (list.size() <= index) list.resize(index + 1);
    bind = [](void* field, std::size_t index, Node& node) {
      return Bind<T>(&(*static_cast<std::vector<Ref<T>>*>(field))[index], 0, node);
    };
  }

  friend View operator|(View view, const FieldBinder& binder);

 private:
  template <class T>
  static Node* Bind(void* field, std::size_t, Node& node) {
    if constexpr (std::is_same_v<T, Node>) {
      *static_cast<Ref<Node>*>(field) = node;
      return &node;
    } else {
      T* component = node.GetInChildren<T>();
      *static_cast<Ref<T>*>(field) = component;
      return component ? &component->GetNode() : nullptr;
    }
  }

  void* field;
  std::size_t index = 0;
  const char* name;
  Node* (*bind)(void* field, std::size_t index, Node& node);
};

View operator|(View view, const FieldBinder& binder);

}  // namespace zorvane::ui

// Stores a reference to the view (or to its component of the field's type) in `owner.field`, and names it after it.
#define FIELD(owner, field) ::zorvane::ui::FieldBinder((owner).field, #field)
// The same for one entry of a std::vector of references.
#define ITEM(owner, list, index) ::zorvane::ui::FieldBinder((owner).list, index, #list)
// The command that calls `owner.method(arguments...)`.
#define ACTION(owner, method, ...) \
  (::zorvane::ui::Command{#method, &(owner), [=, target = &(owner)] { target->method(__VA_ARGS__); }})
