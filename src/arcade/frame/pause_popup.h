// Holds an arcade game still, and offers its guide and the way back to the hall.
#pragma once

#include "foundation/enums.h"
#include "foundation/popup/popup_box.h"

namespace zorvane {

struct PopupBoxWRPauseParam : PopupBoxBaseParam {
  EGamePackType pack = EGamePackType::WembelRun;
  Action actExit;  // the player chose to leave; the popup closes afterwards
  Action actClose;
};

class PopupBoxWRPause : public Popup<PopupBoxWRPauseParam> {
 public:
  void Start() override;
  void Close() override;

  void OnClickGuide();
  void OnClickExit();

  Ref<Image> imgHost;

 private:
  bool isAsking = false;
};

void RegisterPausePopup();

}  // namespace zorvane
