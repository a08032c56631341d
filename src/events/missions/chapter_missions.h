// Tazzel's missions for the current chapter. They are worked off in table order: a mission that is reached stays locked
// while an earlier one is not.
#pragma once

#include <vector>

#include "events/common/event_widgets.h"
#include "foundation/popup/params/event_params.h"
#include "foundation/popup/popup_box.h"
#include "foundation/tables/event_tables.h"
#include "foundation/theme/meters.h"

namespace zorvane {

class UIEventTazzelMissionContent : public ClaimRow {
 public:
  void InitData(const Event_TazzelMission& mission, int currentMission);
  void OnClickGetReward();

  Ref<Image> imgObject;
  Ref<Text> txGoal;
  Ref<Image> imgIcon;
  Ref<Text> txCount;
  Ref<Node> imgMissionOn;
  Ref<Node> objSearching;

 private:
  bool isGetPossible() const;
  ClaimState State() const;

  Event_TazzelMission tazzelMissionJson;
  int currentMissionID = -1;
};

class PopupBoxEventTazzelMission : public Popup<PopupBoxEventTazzelMissionParam> {
 public:
  void Start() override;
  void Close() override;
  void OnClickGotoFOScene();

  Ref<Image> imgFO;
  Ref<Image> imgNpcFO;
  Ref<Text> txFOCount;
  Ref<Gauge> imgGauge;
  Ref<Text> txCategory;
  Ref<Node> transContent;
  Ref<Node> objGoMission;

 private:
  void ShowCurrent(const Event_TazzelMission& mission, int progress);
};

ui::View ChapterMissionsView(PopupBoxEventTazzelMission& popup);
ui::View MissionRowView(int number);

}  // namespace zorvane
