// A popup that is one link of a chain: whatever closes it, its record's `actClose` runs, if there is one.
#pragma once

#include "foundation/popup/popup_box.h"

namespace zorvane {

template <class Record>
class ChainedPopup : public Popup<Record> {
 public:
  void Close() override {
    if (this->param.actClose) this->param.actClose();
  }
};

}  // namespace zorvane
