// Plays an effect at every click of the button on its node.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace zorvane {

class AudioClickSound final : public Component {
 public:
  explicit AudioClickSound(std::string name = "SFX/Default/Common_Button") : audioSound(std::move(name)) {}

  std::string audioSound;

  void Start() override;
};

}  // namespace zorvane
