/*
 * Keeps one list of free copies and one of those in use; Pop and Push move a copy between them,
 * and Pop builds one when none is free.
 */
#include "foundation/widgets/instance_pool.h"

#include "platform/log.h"

namespace zorvane {

InstancePool::InstancePool(std::function<ui::View()> templateObject, int reserve, Node& parent)
    : templateObject(std::move(templateObject)), parent(parent) {
  Reserve(reserve);
}

void InstancePool::Reserve(int count) {
  while (reserved_count() < count) freeObjectList.push_back(parent->Add(templateObject() | ui::Hidden));
}

Node& InstancePool::Pop() {
  if (!freeObjectList.empty() && !freeObjectList.back()) {
    LogError("A pooled copy below {0} was destroyed from outside.", parent->name);
    // Reserve counts entries, dead ones too, so they must go before it decides whether a copy is
    // needed.
    std::erase_if(freeObjectList, [](const Ref<Node>& copy) { return !copy; });
  }
  Reserve(1);
  Node& copy = *usingObjects.emplace_back(freeObjectList.back());
  freeObjectList.pop_back();
  copy.Show();
  return copy;
}

void InstancePool::Push(Node& copy) {
  copy.Hide();
  copy.SetParent(*parent);
  std::erase(usingObjects, Ref<Node>(copy));
  freeObjectList.push_back(copy);
}

void InstancePool::ForcePushAll() {
  // The list is emptied first, since Push erases from usingObjects while this loop runs.
  for (const Ref<Node>& copy : std::exchange(usingObjects, {})) {
    if (copy) Push(*copy);
  }
}

}  // namespace zorvane
