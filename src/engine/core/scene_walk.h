// Flattens the active scene tree into the order in which it is drawn. Drawing goes through the list from first to
// last, and finding what lies under a finger from last to first, so the two always agree.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math.h"

namespace zorvane {

class Crew;
class Node;
class PointerTarget;

// A node with all that it inherits worked out.
struct PlacedNode {
  const Node* node = nullptr;
  Transform toScreen;
  Rect rect;            // in the node's own units
  Rect clip;            // in screen pixels
  float restScale = 1;  // pixels per unit, leaving poses aside
  Color tint;           // its alpha is the inherited opacity
  bool grey = false;
  int canvasOrder = 0;  // the world is below every screen canvas
  int order = 0;
  // Found by a walk for what is drawn: it is of the world, and its graphics can all be drawn on any thread.
  bool drawnOnAnyThread = false;
};

class SceneWalk {
 public:
  static constexpr int kWorldOrder = INT32_MIN;

  // `InSight` leaves out the nodes whose graphics all keep within their rectangles while those are out of sight.
  enum class Wanted { Graphics, InSight, PointerTargets };

  // With a crew, the many children of a node are shared out among its threads, as far as they have none of their own.
  static void Collect(Wanted wanted, std::vector<PlacedNode>& nodes, Crew* crew = nullptr);
  static const std::vector<PointerTarget*>& PointerTargetsOf(const Node& node);
  // Asks for the memory that a walk reads of the node, ahead of reading it.
  static void FetchNode(const Node* node);

 private:
  struct Walk {
    Wanted wanted;
    std::vector<PlacedNode>& nodes;
    Crew* crew;
    int depth = 0;  // of the nodes whose children are being shared out
  };
  static void Visit(const Node& node, PlacedNode placed, Walk& walk);
  // What the node inherits from its parent, as `placed`, joined with its own.
  static PlacedNode Placed(const Node& node, PlacedNode placed);
  // Whether the node is one that the walk lists: it draws (or takes touches), and in sight where that is asked for.
  static bool IsListed(const Node& node, const PlacedNode& placed, Wanted wanted);
  // Notes whether the node can be drawn on any thread.
  static void MarkThreads(PlacedNode& placed);
  // A node without children, canvas or bleeding: what the walk does with it is worked out from it alone.
  static bool IsLeaf(const Node& node);
  // Walks the children of a node that has many, sharing out those without children of their own.
  static void VisitShared(const Node& node, const PlacedNode& placed, Walk& walk);
  static bool IsOutOfSight(const Node& node, const Transform& toScreen, const Rect& rect, const Rect& clip);
  static bool IsLeafOutOfSight(const Node& child, const PlacedNode& parent);
  // Puts the nodes in drawing order into `sorted`, unless they have too many orders for it to be worth it.
  static bool DealOut(const std::vector<PlacedNode>& nodes, std::vector<PlacedNode>& sorted);
  static void AddBleeding(const PlacedNode& placed, Wanted wanted, std::vector<PlacedNode>& nodes);
};

}  // namespace zorvane
