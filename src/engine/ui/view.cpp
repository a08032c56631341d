/*
 * Builds node trees out of views and modifiers. A View owns one node, or none, until a container
 * or the caller moves it out; containers gather their children in a Views and hand them to a new
 * node in order. Each `|` runs its modifier on the node at once, so where two write the same field
 * the later one wins. Empty views pass through `|` and are dropped by Views::Add, which lets a
 * caller leave out a piece without special handling.
 */
#include "engine/ui/view.h"

#include "engine/anim/particle_emitter.h"
#include "engine/ui/scroll_view.h"
#include "platform/log.h"

namespace zorvane::ui {
namespace {

template <class T>
T& GetOrAdd(Node& node) {
  // Reusing the component lets several modifiers share it: OnClick and OnPress on one node
  // subscribe to the same button.
  T* existing = node.Get<T>();
  return existing ? *existing : node.AddComponent<T>();
}

template <class T, class... Args>
View Leaf(Args&&... args) {
  View view = std::make_unique<Node>();
  view->AddComponent<T>(std::forward<Args>(args)...);
  return view;
}

template <class Owner, class T, class Value>
Modifier Set(T Owner::*field, Value value) {
  // The value is captured by copy, so a modifier can outlive the call that made it and be applied
  // to several nodes. Box fields are reached through EditBox, while the node's own are written
  // directly.
  return Modifier([=](Node& node) {
    if constexpr (std::is_same_v<Owner, Box>) {
      node.EditBox().*field = value;
    } else {
      node.*field = value;
    }
  });
}

Modifier OnButton(Subject<> Button::*event, const Command& command) {
  return Modifier([=](Node& node) {
    Button& button = GetOrAdd<Button>(node);
    // An empty command still leaves the node a button, only without a handler.
    if (!command) return;
    (button.*event).Subscribe(command.owner, command.run);
    // Only the first command's name is kept here, and GiveName compares against it.
    if (button.actionName.empty()) button.actionName = command.name;
    node.AddName(command.name);
  });
}

// A button goes by its handler's name only until it is given one of its own. It answers to both.
void GiveName(Node& node, std::string name) {
  const Button* button = node.Get<Button>();
  // After OnClick has named a node "OnClickShop", giving it the name "Shop" makes "Shop" the main
  // name and passes "OnClickShop" to AddName. A node with a name of its own keeps it, and the new
  // one is passed to AddName.
  if (button && !node.name.empty() && node.name == button->actionName) std::swap(node.name, name);
  node.AddName(std::move(name));
}

View Scrolling(Flow flow, View content) {
  // Views::Of moves out of what it is given, even from a plain variable, so `content` is empty
  // after this. ScrollView works on its node's child 0, so the content has to be a real view.
  View view = Container(flow, Views::Of(content)) | Clipped;
  view->AddComponent<ScrollView>();
  return view;
}

}  // namespace

View::View() = default;
View::View(std::unique_ptr<Node> node) : node(std::move(node)) {}
View::View(View&&) noexcept = default;
View& View::operator=(View&&) noexcept = default;
View::~View() = default;

Views::Views() = default;
Views::Views(Views&&) noexcept = default;
Views::~Views() = default;

void Views::Add(View view) {
  // Dropping empty views here means that MoveInto has no null node to hand to a parent.
  if (view) list.push_back(std::move(view));
}

void Views::Add(Views views) {
  for (View& view : views.list) Add(std::move(view));
}

void Views::MoveInto(Node& parent) {
  // The list is emptied first, so a second call adds nothing. Order is kept, which decides what
  // lies uppermost in a stack.
  for (View& view : std::exchange(list, {})) parent.Add(std::move(view));
}

Modifier::Modifier(std::function<void(Node&)> apply) : apply(std::move(apply)) {}
Modifier::Modifier(const Modifier&) = default;
Modifier::~Modifier() = default;

View operator|(View view, const Modifier& modifier) {
  // An empty view has no node to dereference, so it is returned as it came.
  if (view) modifier(*view);
  return view;
}

View operator|(View view, void (*modifier)(Node&)) {
  if (view) modifier(*view);
  return view;
}

View operator|(View view, const FieldBinder& binder) {
  if (!view) return view;
  // The binder fills the field and returns the node that holds the component, which may lie below
  // the root. A Row bound to a Ref<Text> thus gives the name to the label inside it, not to the
  // row. If nothing matches, the field becomes null and the view is still returned.
  if (Node* bound = binder.bind(binder.field, binder.index, *view)) {
    GiveName(*bound, binder.name);
  } else {
    LogError("The view bound to the field {0} has no component of its type.", binder.name);
  }
  return view;
}

View Container(Flow flow, Views children, int columns) {
  View view = std::make_unique<Node>();
  view->EditBox().flow = flow;
  // Zero or negative counts become one column.
  view->EditBox().columns = std::max(columns, 1);
  children.MoveInto(*view);
  return view;
}

View Scroll(View content) { return Scrolling(Flow::ScrollY, std::move(content)) | FillX; }
View ScrollX(View content) { return Scrolling(Flow::ScrollX, std::move(content)); }

Views Repeat(int count, const std::function<View(int)>& make) {
  Views views;
  // `make` gets 0 to count - 1, and may return an empty view to skip an entry. A count of zero or
  // less gives an empty list.
  for (int i = 0; i < count; ++i) views.Add(make(i));
  return views;
}

View Spacer() { return Stack() | Grow; }

View ScreenCanvas(View content, int order) {
  View canvas = Stack(std::move(content) | Fill) | Order(order);
  canvas->MakeCanvas(CanvasKind::Screen);
  return canvas;
}

View WorldCanvas(View content, float worldUnitsPerCanvasUnit) {
  // With 0.01, content 300 canvas units wide becomes 3 world units wide.
  View canvas = Stack(content) | Scale(worldUnitsPerCanvasUnit);
  canvas->MakeCanvas(CanvasKind::World);
  return canvas;
}

View Label(std::string text, const TextStyle& style) { return Leaf<Text>(std::move(text), style); }
View Picture(Sprite sprite, float width, float height) { return Leaf<Image>(sprite) | Size(width, height); }
View Backdrop(Sprite sprite) { return Leaf<Image>(sprite, Image::Mode::Cover) | Float | Fill | Bleeds; }
View Plate(const ShapeStyle& style) { return Leaf<Shape>(style); }
View Custom(Drawing::Function draw, Color color) { return Stack() | Background(std::move(draw), color); }
View Particles(const ParticleStyle& style) { return Leaf<ParticleEmitter>(style) | Float; }

Modifier Size(float width, float height) {
  return Modifier([=](Node& node) { node.SetSize({width, height}); });
}

Modifier Size(float side) { return Size(side, side); }

Modifier Width(float width) {
  // Reads the other side when applied, not when made, so Width and Height can be combined in
  // either order.
  return Modifier([=](Node& node) { node.SetSize({width, node.GetBox().size.y}); });
}

Modifier Height(float height) {
  return Modifier([=](Node& node) { node.SetSize({node.GetBox().size.x, height}); });
}

Modifier MinSize(float width, float height) { return Set(&Box::minSize, Vec2{width, height}); }

void Fill(Node& node) {
  FillX(node);
  FillY(node);
}

void FillX(Node& node) { node.EditBox().stretch[0] = true; }
void FillY(Node& node) { node.EditBox().stretch[1] = true; }

void Grow(Node& node) {
  node.EditBox().grow = 1;
  FillX(node);
}

Modifier Anchor(Vec2 anchor) { return Set(&Box::anchor, anchor); }

Modifier Pin(Vec2 anchor, float x, float y) {
  return Modifier([=](Node& node) {
    Box& box = node.EditBox();
    box.floating = true;
    box.anchor = anchor;
    // Keeps a point that Origin set earlier, so Origin(kBottom) | Pin(kTop) lays the node's bottom
    // on the parent's top edge. The position is overwritten, so an At given before Pin is lost.
    box.ownPoint = box.ownPoint.value_or(kCentre);
    node.position = {x, y};
  });
}

void Float(Node& node) { node.EditBox().floating = true; }
Modifier At(float x, float y) { return At({x, y}); }
Modifier At(Vec2 position) { return Set(&Node::position, position); }
Modifier Pivot(Vec2 pivot) { return Set(&Node::pivot, pivot); }

Modifier Origin(Vec2 origin) {
  return Modifier([=](Node& node) { node.EditBox().ownPoint = node.pivot = origin; });
}

Modifier Margin(float all) { return Margin(all, all); }
// Margin(10, 20) gives 10 on the left and right and 20 at the top and bottom.
Modifier Margin(float horizontal, float vertical) { return Margin(horizontal, vertical, horizontal, vertical); }
Modifier Margin(float left, float top, float right, float bottom) {
  return Set(&Box::margin, Insets{left, top, right, bottom});
}
Modifier Padding(float all) { return Padding(all, all); }
Modifier Padding(float horizontal, float vertical) { return Padding(horizontal, vertical, horizontal, vertical); }
Modifier Padding(float left, float top, float right, float bottom) {
  return Set(&Box::padding, Insets{left, top, right, bottom});
}
Modifier Gap(float gap) { return Gap(gap, gap); }
Modifier Gap(float horizontal, float vertical) { return Set(&Box::gap, Vec2{horizontal, vertical}); }
Modifier Align(Vec2 align) { return Set(&Box::align, align); }

Modifier With(View child) {
  // std::function needs a callable that can be copied, and a View can only be moved, so the child
  // sits behind a shared pointer. Copies of the modifier share that one child: the first node it
  // is applied to gets it, and later ones find it empty.
  return Modifier([child = std::make_shared<View>(std::move(child))](Node& node) {
    if (*child) node.Add(std::move(*child));
  });
}

Modifier Background(const ShapeStyle& style) {
  return Modifier([=](Node& node) { node.AddComponent<Shape>(style); });
}

Modifier Background(Drawing::Function draw, Color color, Drawing::Reads reads) {
  return Modifier([=](Node& node) { node.AddComponent<Drawing>(draw, reads).color = color; });
}

Modifier Scale(float scale) { return Set(&Node::scale, Vec2{scale, scale}); }
Modifier Rotate(float degrees) { return Set(&Node::rotation, degrees); }
Modifier Alpha(float alpha) { return Set(&Node::alpha, alpha); }
Modifier Tint(Color tint) { return Set(&Node::tint, tint); }
Modifier Order(int order) { return Set(&Node::order, order); }
// Flips whatever scale is there, so applying it twice restores it. A Scale given afterwards sets
// both axes and undoes the flip.
void FlipX(Node& node) { node.scale.x = -node.scale.x; }
void Grey(Node& node) { node.grey = true; }
void Clipped(Node& node) { node.clipsChildren = true; }
void Hidden(Node& node) { node.Hide(); }

Modifier Name(std::string name) {
  return Modifier([=](Node& node) { GiveName(node, name); });
}

Modifier Tag(std::string tag) { return Set(&Node::tag, std::move(tag)); }
void Blocks(Node& node) { GetOrAdd<PointerTarget>(node); }
void Bleeds(Node& node) { node.bleeds = true; }
void Tappable(Node& node) { GetOrAdd<Button>(node); }
Modifier OnClick(const Command& command) { return OnButton(&Button::onClick, command); }
Modifier OnPress(const Command& command) { return OnButton(&Button::onPress, command); }
Modifier OnRelease(const Command& command) { return OnButton(&Button::onRelease, command); }

Modifier Plays(const Clip& clip) {
  return Modifier([=](Node& node) {
    // Has to come first: it makes the Animator, if there is none yet, that the next line relies
    // on.
    HasClip(clip)(node);
    node.Get<Animator>()->playsOnEnable = true;
  });
}

Modifier HasClip(const Clip& clip) {
  return Modifier([=](Node& node) { GetOrAdd<Animator>(node).Add(clip); });
}

Modifier OnEvent(const Command& command) {
  return Modifier([=](Node& node) { GetOrAdd<Animator>(node).On(command.owner, command.name, command.run); });
}

}  // namespace zorvane::ui
