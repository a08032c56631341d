// Tells the game which kind of build it is, and shows that on the boot screen: the version, or for an internal build a
// console with the latest lines of the log.
#pragma once

#include "engine/core/node.h"
#include "engine/draw/text.h"

namespace zorvane {

class PatchInfo : public Component {
 public:
  Ref<Node> ingameDebugConsole;
  Ref<Text> txConsole;
  Ref<Text> txVersion;

  void Start() override;
  void Update() override;
};

}  // namespace zorvane
