// The update notes. The lobby shows them once for each new version, and the settings on request.
#pragma once

#include "foundation/popup/popup_box.h"

namespace zorvane {

class PopupBoxUpdateNews : public Popup<> {};

ui::View UpdateNewsView(PopupBoxUpdateNews& popup);

}  // namespace zorvane
