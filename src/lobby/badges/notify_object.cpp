/*
 * Ties a dot's visibility to one flag of NotifyManager: NotifyDot builds the component with its
 * kind and a hidden dot, and Start then follows the manager's announcements.
 */
#include "lobby/badges/notify_object.h"

#include "foundation/theme/ornaments.h"
#include "lobby/badges/notify_manager.h"

namespace zorvane {

void NotifyObject::Start() {
  NotifyManager::Instance().OnNotifyReflash.Subscribe(this, [this](ENotifyType type) {
    if (type == eNotifyType) Reflash();
  });
  // The manager may have announced this kind before the subscription, so the present flag is read
  // once here.
  Reflash();
}

void NotifyObject::Reflash() { objNotify->SetActive(NotifyManager::Instance().GetData(eNotifyType)); }

ui::View NotifyDot(ENotifyType type, ui::View dot) {
  return ui::Make<NotifyObject>([&](NotifyObject& notify) {
    notify.eNotifyType = type;
    return ui::Stack(std::move(dot) | FIELD(notify, objNotify) | ui::Hidden);
  });
}

ui::View BadgeDot(ENotifyType type, float size) { return NotifyDot(type, theme::RedDot(size)) | ui::Float | ui::Fill; }

}  // namespace zorvane
