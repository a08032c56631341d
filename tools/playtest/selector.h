// Finds active nodes by the names that scripts use: a field, a button's handler, a component's class, or `text=...` for
// exactly what a node shows. `A/B` is B below A, and `#n` picks the n-th match, from 1.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "platform/json.h"

namespace zorvane::playtest {

// In tree order.
std::vector<Node*> FindNodes(std::string_view selector);
// The first, or null.
Node* FindNode(std::string_view selector);

// The components of a class that are on active nodes.
template <class T>
std::vector<T*> FindAll(std::string_view selector) {
  std::vector<T*> found;
  for (Node* node : FindNodes(selector)) {
    if (T* component = node->Get<T>()) found.push_back(component);
  }
  return found;
}

// What the first text on or below the node shows.
std::string TextOf(const Node& node);
// The node's rectangle, or its collider's, in screen pixels.
Rect ScreenRectOf(const Node& node);
// The active nodes on and below `root` that have a name, a component or a text.
Json DescribeTree(const Node& root);

}  // namespace zorvane::playtest
