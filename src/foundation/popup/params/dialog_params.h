// The records of the standard dialogs and the notice. A dialog answers as it closes; every subject carries 0.
#pragma once

#include <string>

#include "engine/core/subject.h"
#include "foundation/popup/popup_param.h"

namespace zorvane {

struct PopupBoxYesParam : PopupBoxBaseParam {
  std::string Desc;
  std::string btYesName;
  Subject<int> subjectYes;
};

// Closed in any other way than by its yes button, it answers no.
struct PopupBoxYesNoParam : PopupBoxBaseParam {
  std::string Desc;
  std::string btYesName;
  std::string btNoName;
  Subject<int> subjectYes;
  Subject<int> subjectNo;
};

// Asks to watch an ad or, once that was done, to pay. The opener shows the ad or takes the price.
struct PopupBoxYesNoADSParam : PopupBoxBaseParam {
  bool adsDoneCheck = false;
  int price = 0;  // in cash, shown on the pay button
  Subject<int> subjectYes;
  Subject<int> subjectNo;
};

struct PopupBoxNotifiObjectsParam : PopupBoxBaseParam {
  std::string NotifiText;
};

// Shows a line for two seconds, without a backdrop.
void ShowNotice(std::string text, PopupCanvasType layer = PopupCanvasType::Popup_Top);

}  // namespace zorvane
