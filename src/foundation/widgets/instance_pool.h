// Hidden copies of one template, handed out shown and taken back hidden, so that a list need not build and destroy.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/view.h"

namespace zorvane {

class InstancePool {
 public:
  InstancePool(std::function<ui::View()> templateObject, int reserve, Node& parent);

  // Makes copies until that many are free.
  void Reserve(int count);
  Node& Pop();
  // Each copy may be returned once for each time that it was handed out.
  void Push(Node& copy);
  void ForcePushAll();

  int reserved_count() const { return static_cast<int>(freeObjectList.size()); }

 private:
  std::function<ui::View()> templateObject;
  Ref<Node> parent;
  std::vector<Ref<Node>> freeObjectList;
  std::vector<Ref<Node>> usingObjects;
};

}  // namespace zorvane
