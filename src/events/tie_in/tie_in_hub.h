// The menu of the tie-in with Zimzam. Its buttons close it and lead to an event; only the log-in rewards open over it.
#pragma once

#include "foundation/popup/popup_box.h"

namespace zorvane {

class PopupBoxEventZimzam : public Popup<> {
 public:
  void OnClickGetGoods() { LeaveFor(PopupBoxType::PopupBoxEventZimzamEntry); }
  void OnClickPreview() { LeaveFor(PopupBoxType::PopupBoxPreviewEnter); }
  void OnClickQuiz() { LeaveFor(PopupBoxType::PopupBoxEventZimzamQuiz, PopupCanvasType::Popup_Middle); }
  void OnClickNewYear() { LeaveFor(PopupBoxType::PopupBoxEventNewYear); }
  void OnClickGoChapter();
  void OnClickOpenReward();

  void Update() override;

  Ref<Node> objGiftWaiting;

 private:
  void LeaveFor(PopupBoxType popup, PopupCanvasType layer = PopupCanvasType::Popup_Bottom);
};

ui::View TieInHubView(PopupBoxEventZimzam& hub);

}  // namespace zorvane
