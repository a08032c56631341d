// One of the three layers that popups lie on, with the backdrop that they share.
#pragma once

#include "engine/draw/shape.h"
#include "engine/ui/button.h"
#include "foundation/popup/popup_param.h"

namespace zorvane {

class PopupCanvas : public Component {
 public:
  // The layers' canvas orders are 100, 200 and 300.
  static constexpr int kOrderStep = 100;

  // The scene's layer, made when it is first needed.
  static PopupCanvas& Of(PopupCanvasType layer);

  void SetBackdrop(const PopupBoxBaseParam& param);
  void HideBackdrop();

  Ref<Shape> NoTouchImage;
  Ref<Button> btPopupClose;
};

}  // namespace zorvane
