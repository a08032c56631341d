#include "engine/core/scene_walk.h"

#include <algorithm>
#include <array>
#include <deque>
#include <tuple>

#include "engine/core/crew.h"
#include "engine/core/world.h"
#include "engine/draw/camera.h"
#include "engine/draw/graphic.h"

namespace zorvane {
namespace {

constexpr std::size_t kFetchAhead = 4;
// A node's transform and the lists that the walk reads come first in it, within these bytes.
constexpr std::size_t kWalkedBytes = 256;
// A node with this many children or more has those without children of their own walked on the crew's threads, in
// parts of this many.
constexpr std::size_t kSharedChildren = 256;
constexpr std::size_t kChildrenAPart = 128;

}  // namespace

void SceneWalk::FetchNode(const Node* node) {
  const char* bytes = reinterpret_cast<const char*>(node);
  for (std::size_t line = 0; line < kWalkedBytes; line += 64) __builtin_prefetch(bytes + line);
}

void SceneWalk::Collect(Wanted wanted, std::vector<PlacedNode>& nodes, Crew* crew) {
  const Camera& camera = Camera::Main();
  const Transform worldToScreen = camera.WorldToScreenTransform();
  nodes.clear();
  Walk walk{wanted, nodes, crew};
  Visit(World::Current().Root(),
        {.toScreen = worldToScreen,
         .clip = camera.WorldOnScreen(),
         .restScale = worldToScreen.xAxis.x,
         .canvasOrder = kWorldOrder},
        walk);

  const auto isBelow = [](const PlacedNode& a, const PlacedNode& b) {
    return std::tie(a.canvasOrder, a.order) < std::tie(b.canvasOrder, b.order);
  };
  if (std::is_sorted(nodes.begin(), nodes.end(), isBelow)) return;
  thread_local std::vector<PlacedNode> sorted;
  if (DealOut(nodes, sorted)) return nodes.swap(sorted);
  // The places are sorted rather than the nodes, which are large, with their place in tree order as the last key, so
  // that nodes of the same order keep that order. The room for it stays from frame to frame, and so does the last
  // order found for each kind of walk, which mostly still holds: it is checked in one pass before anything is sorted.
  struct Key {
    int canvasOrder;
    int order;
    int index;
  };
  const auto isBefore = [](const Key& a, const Key& b) {
    return std::tie(a.canvasOrder, a.order, a.index) < std::tie(b.canvasOrder, b.order, b.index);
  };
  thread_local std::vector<Key> keys;
  thread_local std::array<std::vector<Key>, 3> lastOrders;
  std::vector<Key>& last = lastOrders[static_cast<int>(wanted)];
  bool stillHolds = last.size() == nodes.size();
  for (std::size_t i = 0; stillHolds && i < last.size(); ++i) {
    const PlacedNode& placed = nodes[last[i].index];
    last[i].canvasOrder = placed.canvasOrder;
    last[i].order = placed.order;
    stillHolds = i == 0 || isBefore(last[i - 1], last[i]);
  }
  if (!stillHolds) {
    keys.clear();
    for (int i = 0; i < std::ssize(nodes); ++i) keys.push_back({nodes[i].canvasOrder, nodes[i].order, i});
    std::sort(keys.begin(), keys.end(), isBefore);
    last.swap(keys);
  }
  sorted.clear();
  for (const Key& key : last) sorted.push_back(nodes[key.index]);
  nodes.swap(sorted);
}

// A tree mostly holds a few orders, and a node mostly has the order of the one before it: each order's nodes are then
// counted, and dealt out in tree order to their places.
bool SceneWalk::DealOut(const std::vector<PlacedNode>& nodes, std::vector<PlacedNode>& sorted) {
  constexpr std::size_t kMostOrders = 16;
  struct Order {
    int canvasOrder;
    int order;
    int count = 0;
  };
  thread_local std::vector<Order> orders;
  thread_local std::vector<std::uint8_t> orderOf;
  thread_local std::vector<int> places;
  orders.clear();
  orderOf.resize(nodes.size());
  std::size_t at = 0;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const PlacedNode& placed = nodes[i];
    if (orders.empty() || orders[at].canvasOrder != placed.canvasOrder || orders[at].order != placed.order) {
      at =
          std::find_if(orders.begin(), orders.end(),
                       [&](const Order& o) { return o.canvasOrder == placed.canvasOrder && o.order == placed.order; }) -
          orders.begin();
      if (at == orders.size()) {
        if (orders.size() == kMostOrders) return false;
        orders.push_back({placed.canvasOrder, placed.order});
      }
    }
    ++orders[at].count;
    orderOf[i] = static_cast<std::uint8_t>(at);
  }
  // Where each order's nodes begin.
  places.resize(orders.size());
  for (std::size_t o = 0; o < orders.size(); ++o) {
    places[o] = 0;
    for (const Order& other : orders) {
      if (std::tie(other.canvasOrder, other.order) < std::tie(orders[o].canvasOrder, orders[o].order))
        places[o] += other.count;
    }
  }
  sorted.resize(nodes.size());
  for (std::size_t i = 0; i < nodes.size(); ++i) sorted[places[orderOf[i]]++] = nodes[i];
  return true;
}

void SceneWalk::AddBleeding(const PlacedNode& placed, Wanted wanted, std::vector<PlacedNode>& nodes) {
  constexpr float kSlack = 1;
  const Camera& camera = Camera::Main();
  const Rect picture{{}, camera.ScreenSize()};
  const Rect window = camera.WholeWindow();
  const Rect covered = placed.toScreen.Bounds(placed.rect);
  const bool coversPicture = covered.Grown(kSlack).Contains(picture.min) && covered.Grown(kSlack).Contains(picture.max);
  if (!coversPicture || window == picture) return nodes.push_back(placed);

  PlacedNode whole = placed;
  whole.clip = placed.clip == picture ? window : placed.clip;
  if (wanted == Wanted::PointerTargets) {
    // A rectangle that takes the whole window.
    whole.rect = placed.toScreen.Inverse().Bounds(window).Including(placed.rect.min).Including(placed.rect.max);
    return nodes.push_back(whole);
  }
  // Copies side by side, every other one mirrored, until the window is covered.
  const Vec2 size = covered.Size();
  const int across = static_cast<int>(std::ceil(std::max(-window.min.x, window.max.x - picture.max.x) / size.x));
  const int down = static_cast<int>(std::ceil(std::max(-window.min.y, window.max.y - picture.max.y) / size.y));
  for (int row = -down; row <= down; ++row) {
    for (int column = -across; column <= across; ++column) {
      // Mirrors the copy about its own middle, then moves it into its place.
      const Vec2 flip{column % 2 ? -1.f : 1.f, row % 2 ? -1.f : 1.f};
      const Vec2 centre = covered.Centre();
      const Transform place =
          Transform::Of(centre + Vec2{column * size.x, row * size.y}, 0, flip) * Transform::Of(-centre, 0, {1, 1});
      PlacedNode copy = whole;
      copy.toScreen = place * placed.toScreen;
      nodes.push_back(copy);
    }
  }
}

// By a pixel's margin, so that a node left out here is one that its graphics would have found out of sight too.
bool SceneWalk::IsOutOfSight(const Node& node, const Transform& toScreen, const Rect& rect, const Rect& clip) {
  if (toScreen.Bounds(rect).Grown(1).Overlaps(clip)) return false;
  const std::vector<Graphic*>& graphics = node.graphics;
  return std::all_of(graphics.begin(), graphics.end(), [](const Graphic* graphic) { return graphic->KeepsWithin(); });
}

// A node without children that draws nothing in sight is passed by before anything else of it is worked out: most of a
// map's pictures are such.
bool SceneWalk::IsLeafOutOfSight(const Node& child, const PlacedNode& parent) {
  if (!child.children.empty() || child.canvas != CanvasKind::None || child.bleeds) return false;
  return child.graphics.empty() ||
         IsOutOfSight(child, parent.toScreen * child.LocalTransform(), child.PlacedRect(), parent.clip);
}

const std::vector<PointerTarget*>& SceneWalk::PointerTargetsOf(const Node& node) { return node.pointerTargets; }

PlacedNode SceneWalk::Placed(const Node& node, PlacedNode placed) {
  if (node.canvas == CanvasKind::Screen) {
    const Transform canvasToScreen = Camera::Main().CanvasToScreen();
    placed = {.toScreen = canvasToScreen,
              .clip = {{}, Camera::Main().ScreenSize()},
              .restScale = canvasToScreen.xAxis.x,
              .canvasOrder = node.order.value_or(0)};
  } else if (node.order) {
    placed.order = *node.order;
  }

  placed.node = &node;
  placed.toScreen = placed.toScreen * node.LocalTransform();
  placed.rect = node.PlacedRect();
  placed.restScale *= std::max(std::abs(node.scale.x), std::abs(node.scale.y));
  placed.tint = placed.tint * node.tint;
  placed.tint.a *= Clamp01(node.alpha * node.pose.alpha);
  placed.grey = placed.grey || node.grey;
  return placed;
}

bool SceneWalk::IsListed(const Node& node, const PlacedNode& placed, Wanted wanted) {
  if (wanted == Wanted::PointerTargets) return !node.pointerTargets.empty();
  return !node.graphics.empty() &&
         (wanted != Wanted::InSight || !IsOutOfSight(node, placed.toScreen, placed.rect, placed.clip));
}

void SceneWalk::MarkThreads(PlacedNode& placed) {
  const std::vector<Graphic*>& graphics = placed.node->graphics;
  placed.drawnOnAnyThread =
      placed.canvasOrder == kWorldOrder &&
      std::all_of(graphics.begin(), graphics.end(), [](const Graphic* graphic) { return graphic->DrawsOnAnyThread(); });
}

bool SceneWalk::IsLeaf(const Node& node) {
  return node.children.empty() && node.canvas == CanvasKind::None && !node.bleeds;
}

void SceneWalk::Visit(const Node& node, PlacedNode placed, Walk& walk) {
  if (node.canvas != CanvasKind::None) node.UpdateLayout();
  placed = Placed(node, placed);

  const Wanted wanted = walk.wanted;
  const bool drawn = wanted != Wanted::PointerTargets;
  if (drawn && placed.tint.a <= 0) return;
  if (node.bleeds && (drawn ? !node.graphics.empty() : !node.pointerTargets.empty())) {
    AddBleeding(placed, wanted, walk.nodes);
  } else if (!node.bleeds && IsListed(node, placed, wanted)) {
    if (drawn) MarkThreads(placed);
    walk.nodes.push_back(placed);
  }

  if (node.clipsChildren) placed.clip = placed.clip.Intersection(placed.toScreen.Bounds(placed.rect));
  if (placed.clip.Width() <= 0 || placed.clip.Height() <= 0) return;
  // Nothing below takes touches.
  if (wanted == Wanted::PointerTargets && node.targetsWithin == std::ssize(node.pointerTargets)) return;
  const auto& children = node.children;
  const bool readsGraphics = wanted == Wanted::InSight;
  if (walk.crew && readsGraphics && children.size() >= kSharedChildren) return VisitShared(node, placed, walk);
  // The nodes lie apart in memory, so the ones ahead are fetched while this one is walked, and so are their lists of
  // graphics and then the graphics, which a walk for what is in sight reads of every node out of it.
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (i + kFetchAhead < children.size()) FetchNode(children[i + kFetchAhead].get());
    if (readsGraphics && i + kFetchAhead / 2 < children.size())
      __builtin_prefetch(children[i + kFetchAhead / 2]->graphics.data());
    if (readsGraphics && i + 1 < children.size()) {
      for (const Graphic* graphic : children[i + 1]->graphics) __builtin_prefetch(graphic);
    }
    const Node& child = *children[i];
    if (child.activeSelf && !(readsGraphics && IsLeafOutOfSight(child, placed))) Visit(child, placed, walk);
  }
}

void SceneWalk::VisitShared(const Node& node, const PlacedNode& placed, Walk& walk) {
  // Each part lists, in order, the children without their own that are listed, and the others, which are walked here
  // after it, in their place among those.
  struct Part {
    std::vector<std::pair<std::size_t, PlacedNode>> listed;
    std::vector<std::size_t> others;
  };
  // A walk of the children may share out those of a child; what is added to the end keeps its place.
  thread_local std::deque<std::vector<Part>> byDepth;
  if (std::ssize(byDepth) <= walk.depth) byDepth.resize(walk.depth + 1);
  std::vector<Part>& parts = byDepth[walk.depth];
  const auto& children = node.children;
  const std::size_t partCount = (children.size() + kChildrenAPart - 1) / kChildrenAPart;
  if (parts.size() < partCount) parts.resize(partCount);
  walk.crew->Share(static_cast<int>(partCount), [&](int p, int) {
    Part& part = parts[p];
    part.listed.clear();
    part.others.clear();
    const std::size_t end = std::min(children.size(), (p + 1) * kChildrenAPart);
    for (std::size_t i = p * kChildrenAPart; i < end; ++i) {
      if (i + kFetchAhead < end) FetchNode(children[i + kFetchAhead].get());
      if (i + kFetchAhead / 2 < end) __builtin_prefetch(children[i + kFetchAhead / 2]->graphics.data());
      if (i + 1 < end) {
        for (const Graphic* graphic : children[i + 1]->graphics) __builtin_prefetch(graphic);
      }
      const Node& child = *children[i];
      if (!child.activeSelf || IsLeafOutOfSight(child, placed)) continue;
      if (!IsLeaf(child)) {
        part.others.push_back(i);
        continue;
      }
      PlacedNode own = Placed(child, placed);
      if (own.tint.a <= 0 || !IsListed(child, own, walk.wanted)) continue;
      MarkThreads(own);
      part.listed.emplace_back(i, own);
    }
  });
  ++walk.depth;
  for (std::size_t p = 0; p < partCount; ++p) {
    const Part& part = parts[p];
    auto listed = part.listed.begin();
    for (const std::size_t other : part.others) {
      for (; listed != part.listed.end() && listed->first < other; ++listed) walk.nodes.push_back(listed->second);
      Visit(*children[other], placed, walk);
    }
    for (; listed != part.listed.end(); ++listed) walk.nodes.push_back(listed->second);
  }
  --walk.depth;
}

}  // namespace zorvane
