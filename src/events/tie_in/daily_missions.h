// The tie-in's daily missions: six small goals that count from the day's first start of the lobby and pay once a day.
#pragma once

#include <vector>

#include "foundation/popup/popup_box.h"
#include "foundation/tables/event_tables.h"
#include "foundation/theme/meters.h"

namespace zorvane {

class UIEventZimzamDailyContent : public Component {
 public:
  // `questReflash` runs when the row's reward has been paid.
  void InitData(const Event_DailyQuest& row, Action questReflash);
  void OnReflash();
  void OnClickRewardGet();

  Ref<Text> txDesc;
  Ref<Gauge> imgGauge;
  Ref<Text> txProgress;
  Ref<Image> imgReward;
  Ref<Text> txRewardCount;
  Ref<Node> objGetDone;
  Ref<Node> objGet;
  Ref<Text> txGetDone;
  Ref<Node> objBtAds;

 private:
  const Event_DailyQuest* json = nullptr;
  Action actQuestReflash;
};

class PopupBoxEventZimzamDailyMission : public Popup<> {
 public:
  void Start() override;
  void OnClickAds();

  std::vector<Ref<UIEventZimzamDailyContent>> uIEventZimzamDailyContents;
  Ref<Text> txRemainTime;

 private:
  // Outside the event's dates the popup closes.
  void CheckPeriod();
  void OnReflashQuestContent();

  Ref<UIEventZimzamDailyContent> adsDailyContent;
  Ref<UIEventZimzamDailyContent> questDailyContent;
};

ui::View DailyMissionsView(PopupBoxEventZimzamDailyMission& popup);

}  // namespace zorvane
