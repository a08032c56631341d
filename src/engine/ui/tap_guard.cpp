/*
 * Searches from a target's own node up through its ancestors and returns the first guard that is
 * still settling, or null if none is.
 */
#include "engine/ui/tap_guard.h"

#include "engine/core/node.h"
#include "engine/core/scene_walk.h"

namespace zorvane {

TapGuard* TapGuard::Holding(const PointerTarget& target) {
  for (const Node* node = &target.GetNode(); node; node = node->Parent()) {
    for (PointerTarget* above : SceneWalk::PointerTargetsOf(*node)) {
      if (auto* guard = dynamic_cast<TapGuard*>(above); guard && guard->IsSettling()) return guard;
    }
  }
  return nullptr;
}

}  // namespace zorvane
