// Asks once, before the first lobby, whether the player wants push messages.
#pragma once

#include "foundation/popup/popup_box.h"

namespace zorvane {

struct PopupBoxPushNotificationParam : PopupBoxBaseParam {
  Action actClose;
};

class PopupBoxPushNotification : public Popup<PopupBoxPushNotificationParam> {
 public:
  void OnClickYes() { Answer(true); }
  void OnClickNo() { Answer(false); }
  void Close() override;

 private:
  void Answer(bool wanted);
};

ui::View PushNotificationView(PopupBoxPushNotification& popup);

}  // namespace zorvane
