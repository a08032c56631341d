/*
 * Keeps the list sorted by priority as popups are added, and opens the front one once no other is
 * loading or showing.
 */
#include "lobby/wait_popup_queue.h"

#include <algorithm>

namespace zorvane {

void WaitPopupQueue::AddWaitPopup(PopupBoxType type, PopupParam param, EPopupWaitPriority priority) {
  // Strictly greater, so a newcomer goes behind its equals: a Default (50) lands after other 50s
  // and before a 100.
  const auto comesLater = [priority](const PWaitPopupData& waiting) { return waiting.iPriority > priority; };
  actWaitPopupOn.insert(std::find_if(actWaitPopupOn.begin(), actWaitPopupOn.end(), comesLater),
                        {type, std::move(param), priority});
}

void WaitPopupQueue::Update() {
  if (isWaitPopupLoading || objWaitPopupShowing || actWaitPopupOn.empty()) return;
  const PWaitPopupData next = actWaitPopupOn.front();
  actWaitPopupOn.erase(actWaitPopupOn.begin());
  // Set before the call, so that a callback that runs at once can still clear it.
  isWaitPopupLoading = true;
  ShowPopup(next.ePopupType, next.param, Guard([this](Ref<Node> popup) {
              objWaitPopupShowing = popup;
              isWaitPopupLoading = false;
            }));
}

}  // namespace zorvane
