// The claw machine at the end of a lap. It draws one set of the finish table and pays it when the claw has come up;
// where the player steers the claw makes no difference. Without a completed lap it can only be looked at.
#pragma once

#include <vector>

#include "foundation/popup/popup_box.h"
#include "foundation/tables/event_tables.h"

namespace zorvane {

struct PopupBoxEventPreviewLotteryParam : PopupBoxBaseParam {
  bool isReward = false;
  Action actReward;  // runs once the set is paid and saved
};

class PopupBoxEventPreviewLottery : public Popup<PopupBoxEventPreviewLotteryParam> {
 public:
  static constexpr const char* kPlayAnim = "PopupBoxEventPreviewLottery_Open";
  static constexpr const char* kIdleAnim = "PopupBoxEventPreviewLottery_Idle";

  void Start() override;
  void FixedUpdate() override;

  void OnClickPlay();
  void OnClickLeft(bool isHeld) { isLeft = isHeld && !isPlay; }
  void OnClickRight(bool isHeld) { isRight = isHeld && !isPlay; }
  void OnGrab();
  void OnAnimEnd();

  Ref<Animator> animLottery;
  Ref<Node> transRail;
  Ref<Node> PopupGet;
  Ref<Node> transContent;
  Ref<Node> btClose;

 private:
  std::vector<Event_TaiwanRunFinishReward> eventTaiwanRunFinishRewardJsons;  // the drawn set
  bool isPlay = false;
  bool isLeft = false;
  bool isRight = false;
};

ui::View LapLotteryView(PopupBoxEventPreviewLottery& lottery);

}  // namespace zorvane
