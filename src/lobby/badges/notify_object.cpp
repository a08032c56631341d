#include "lobby/badges/notify_object.h"

#include "lobby/badges/notify_manager.h"

namespace zorvane {

void NotifyObject::Start() {
  NotifyManager::Instance().OnNotifyReflash.Subscribe(this, [this](ENotifyType type) {
    if (type == eNotifyType) Reflash();
  });
  Reflash();
}

void NotifyObject::Reflash() { objNotify->SetActive(NotifyManager::Instance().GetData(eNotifyType)); }

ui::View NotifyDot(ENotifyType type, ui::View dot) {
  return ui::Make<NotifyObject>([&](NotifyObject& notify) {
    notify.eNotifyType = type;
    return ui::Stack(std::move(dot) | FIELD(notify, objNotify) | ui::Hidden);
  });
}

}  // namespace zorvane
