// The daily stop-the-clock event: the nearer to the target time the button is pressed, the better the reward. A press
// that is too far off for any reward does not use up the day.
#pragma once

#include <vector>

#include "foundation/popup/popup_box.h"
#include "foundation/tables/common_tables.h"
#include "foundation/tables/event_tables.h"

namespace zorvane {

// The rows of the narrowest group that still holds `minutesOff`; none when it is beyond them all.
std::vector<Event_TimeGod> TimeGodRewardsFor(const std::vector<Event_TimeGod>& table, double minutesOff);

// A time of the game clock, as the device's own clock would show it.
DateTime ToDeviceTime(DateTime gameTime);

// One reward, on a group's panel or in the result.
class UIEventTimeGodRewardContent : public Component {
 public:
  Ref<Node> objReward;
  Ref<Image> imgReward;
  Ref<Text> txRewardCount;
};

// The panel of one group.
class UIEventTimeGodReward : public Component {
 public:
  Ref<Text> txCondition;
};

class PopupBoxEventTimeGod : public Popup<> {
 public:
  int targetHour = 21;  // on the game clock
  int targetMin = 0;

  void Start() override;
  void Close() override;
  void OnClickStop();

  Ref<Node> objTargetTimeGroup;
  Ref<Text> txTargetTime;
  Ref<Text> txNow;
  Ref<Node> transGroups;
  Ref<Node> btStop;
  Ref<Node> objPlayed;
  Ref<Node> popupResult;
  Ref<Text> txTargetTimeResult;
  Ref<Text> txSelectTime;
  Ref<Node> transResults;

 private:
  void ReflashNow();
  void ReflashPlayed();
  void OnPopupDone(const std::vector<Event_TimeGod>& rewards);

  DateTime dtTargetTime;
};

ui::View StopTheClockView(PopupBoxEventTimeGod& popup);
// The panel of one group, `rank` counted from 0 for the best.
ui::View TimeGodRewardView(const std::vector<Event_TimeGod>& group, int rank);
ui::View TimeGodResultView(const FO_RewardData& reward);

}  // namespace zorvane
