// Two posters: the one for our other game, which pays once for a visit to its store page, and the announcement of the
// event chapter.
#pragma once

#include "foundation/popup/popup_box.h"

namespace zorvane {

class PopupBoxEventGlorpcake : public Popup<> {
 public:
  static constexpr int kRewardEnergy = 100;

  void Start() override;
  void OnClickGoLink();
  void OnClickReward();

  Ref<Node> btRewardGet;
  Ref<Node> imgGetCheck;
};

class PopupBoxEventOpen : public Popup<> {
 public:
  static constexpr int kEventChapter = 13;

  void OnClickGoEvent();
};

ui::View GlorpcakeView(PopupBoxEventGlorpcake& popup);
ui::View AnnouncementView(PopupBoxEventOpen& popup);

}  // namespace zorvane
