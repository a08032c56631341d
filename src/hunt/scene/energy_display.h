// The energy pill of both hunt scenes, and below it the time until the next charge.
#pragma once

#include "engine/ui/view.h"

namespace zorvane {

class Text;

class EnergyDisplay : public Component {
 public:
  Ref<Text> txEnergyCount;
  Ref<Node> imgChargeTime;
  Ref<Text> txEnergyChargeTime;

  void UpdateEnergy();
  void OnClickEnergy();
  void Start() override;
};

ui::View EnergyDisplayView();

}  // namespace zorvane
