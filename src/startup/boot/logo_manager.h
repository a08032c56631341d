// The first scene: the studio's candle lights up, and the boot scene follows when that clip ends.
#pragma once

#include "engine/ui/view.h"
#include "foundation/widgets/anim_end_event.h"

namespace zorvane {

class LogoManager : public Component {
 public:
  Ref<AnimEndEvent> animLogo;

  void Start() override;
};

ui::View LogoView(LogoManager& logo);

}  // namespace zorvane
