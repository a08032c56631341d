// Reuse of things that come and go all through a play. A pooled thing is free while its node is hidden.
#pragma once

#include <vector>

#include "engine/core/node.h"

namespace zorvane {

inline bool IsInUse(const Component& thing) { return thing.GetNode().IsActiveSelf(); }

// Adds that many hidden things from `make` under `parent`. A pool that is stocked before play need not grow during it.
template <class T, class Make>
void Stock(std::vector<Ref<T>>& pool, Node& parent, int count, Make make) {
  for (int i = 0; i < count; ++i) {
    std::unique_ptr<Node> node = make();
    node->Hide();
    pool.push_back(parent.Add(std::move(node)).Get<T>());
  }
}

// The first free entry that `fits`, or else a new one. It is still hidden.
template <class T, class Fits, class Make>
T& TakeFree(std::vector<Ref<T>>& pool, Node& parent, Fits fits, Make make) {
  for (const Ref<T>& thing : pool) {
    if (!IsInUse(*thing) && fits(*thing)) return *thing;
  }
  Stock(pool, parent, 1, make);
  return *pool.back();
}

template <class T, class Make>
T& TakeFree(std::vector<Ref<T>>& pool, Node& parent, Make make) {
  return TakeFree(
      pool, parent, [](const T&) { return true; }, make);
}

}  // namespace zorvane
