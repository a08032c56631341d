// Keeps the children of a full-screen node clear of the device's notches and rounded corners. Floating children, such
// as a backdrop, still reach the edges.
#pragma once

#include "engine/core/component.h"

namespace zorvane {

class SafeArea : public Component {
 public:
  void Awake() override;
};

}  // namespace zorvane
