// Asks once, before the first lobby, whether the player wants push messages.
#pragma once

#include "foundation/popup/chained_popup.h"

namespace zorvane {

struct PopupBoxPushNotificationParam : PopupBoxBaseParam {
  Action actClose;
};

class PopupBoxPushNotification : public ChainedPopup<PopupBoxPushNotificationParam> {
 public:
  void OnClickYes() { Answer(true); }
  void OnClickNo() { Answer(false); }

 private:
  void Answer(bool wanted);
};

ui::View PushNotificationView(PopupBoxPushNotification& popup);

}  // namespace zorvane
