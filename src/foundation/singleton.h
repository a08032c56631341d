// The base of the single-instance managers. The instance is made on first use, on a node of its own that survives
// scene changes, and ends with the world.
#pragma once

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/core/world.h"

namespace zorvane {

template <class T>
class Singleton : public Component {
 public:
  static T& Instance() {
    if (!instance) Create();
    return *instance;
  }

  // The instance if there is one, without making it.
  static T* Existing() { return instance.Get(); }

 private:
  static void Create() {
    auto manager = std::make_unique<T>();
    instance = manager.get();  // before it wakes, since its Awake may ask for it
    World::Current().Persistent().AddChild(manager->ClassName()).Attach(std::move(manager));
  }

  static inline Ref<T> instance;
};

}  // namespace zorvane
