// Tells the player, once for each visit, that Lulo has set up her stall, and offers to go there.
#pragma once

#include "foundation/popup/popup_box.h"

namespace zorvane {

struct PopupBoxLuloShopParam : PopupBoxBaseParam {
  Action actMoveLulo;
};

class PopupBoxLuloShop : public Popup<PopupBoxLuloShopParam> {
 public:
  void Start() override;
  void OnClickMove();
};

void RegisterVisitPopup();

}  // namespace zorvane
