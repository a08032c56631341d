/*
 * Keeps the latest answer of IsBadgeDue for each kind and tells subscribers when it has been
 * worked out again.
 */
#include "lobby/badges/notify_manager.h"

#include "lobby/badges/badge_rules.h"

namespace zorvane {

void NotifyManager::Start() {
  // Kinds numbered after Event_VoltPass read as false until ReflashData is called for them.
  for (int type = 0; type <= ToInt(ENotifyType::Event_VoltPass); ++type) ReflashData(static_cast<ENotifyType>(type));
}

void NotifyManager::ReflashData(ENotifyType type) {
  // Stored before the announcement, since subscribers read it back through GetData.
  dicNotifys[type] = IsBadgeDue(type);
  OnNotifyReflash.Fire(type);
}

bool NotifyManager::GetData(ENotifyType type) const {
  const auto found = dicNotifys.find(type);
  return found != dicNotifys.end() && found->second;
}

}  // namespace zorvane
