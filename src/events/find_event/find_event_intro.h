// The two popups with which the hunt opens an episode of the find event: its banner, then the list of who is hiding.
#pragma once

#include "foundation/popup/params/quest_params.h"
#include "foundation/popup/popup_box.h"

namespace zorvane {

class PopupBoxEventFindWembelOpen : public Popup<PopupBoxEventFindWembelOpenParam> {
 public:
  void Start() override;
  void Close() override {
    if (param.actClose) param.actClose();
  }

  Ref<Text> txEpisode;
};

class PopupBoxEventFindWembelObjectList : public Popup<PopupBoxEventFindWembelObjectListParam> {
 public:
  void Close() override {
    if (param.actClose) param.actClose();
  }
};

ui::View FindEventBannerView(PopupBoxEventFindWembelOpen& popup);
ui::View FindEventObjectListView(PopupBoxEventFindWembelObjectList& popup);

}  // namespace zorvane
