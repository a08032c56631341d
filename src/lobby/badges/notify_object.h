// A red dot that follows one kind of badge.
#pragma once

#include "engine/ui/view.h"
#include "foundation/enums.h"

namespace zorvane {

class NotifyObject : public Component {
 public:
  ENotifyType eNotifyType = ENotifyType::None;
  Ref<Node> objNotify;

  void Start() override;

 private:
  void Reflash();
};

// Wraps `dot` so that it shows while the badge is due: button | ui::With(NotifyDot(type, dot) | ui::Pin(...)).
ui::View NotifyDot(ENotifyType type, ui::View dot);

// The usual red dot for that badge, on the top right corner of the view that it is added to.
ui::View BadgeDot(ENotifyType type, float size = 72);

}  // namespace zorvane
