// The menu of the New Year festival, with a countdown to its end. Each button closes it and leads to an event.
#pragma once

#include "foundation/popup/popup_box.h"

namespace zorvane {

class PopupBoxEventNewYearMain : public Popup<> {
 public:
  void Start() override;
  void OnClickQuiz() { LeaveFor(PopupBoxType::PopupBoxEventQuiz, PopupCanvasType::Popup_Middle); }
  void OnClickWembelFind() { LeaveFor(PopupBoxType::PopupBoxEventFindWembel, PopupCanvasType::Popup_Bottom); }
  void OnClickPoliceThief() { LeaveFor(PopupBoxType::PopupBoxEventNewYear, PopupCanvasType::Popup_Middle); }
  void OnClickCatchWembel12();
  void OnClickStamp();

  Ref<Text> txWembelRemainTime;
  Ref<Text> txPoliceRemainTime;

 private:
  void LeaveFor(PopupBoxType popup, PopupCanvasType layer);
};

ui::View NewYearHubView(PopupBoxEventNewYearMain& hub);

}  // namespace zorvane
