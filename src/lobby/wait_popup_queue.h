// Shows the popups that the lobby decides on by itself one at a time, so that they never stack. Popups opened in any
// other way neither wait for it nor hold it up. What is still waiting is dropped with the scene.
#pragma once

#include <vector>

#include "foundation/popup/popup_box.h"

namespace zorvane {

// A lower one is shown earlier; equal ones in the order of their coming.
enum class EPopupWaitPriority { First = 0, Default = 50, Last = 100 };

class WaitPopupQueue : public Component {
 public:
  void AddWaitPopup(PopupBoxType type, PopupParam param = {},
                    EPopupWaitPriority priority = EPopupWaitPriority::Default);

  void Update() override;

 private:
  struct PWaitPopupData {
    PopupBoxType ePopupType;
    PopupParam param;
    EPopupWaitPriority iPriority;
  };

  std::vector<PWaitPopupData> actWaitPopupOn;
  Ref<Node> objWaitPopupShowing;
  bool isWaitPopupLoading = false;
};

}  // namespace zorvane
