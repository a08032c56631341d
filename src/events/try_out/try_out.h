// The way into the try-out chapter, and its goals. A goal is 500 finds of one object; the entry popup pays those that
// are reached, one after the other, through the result popup.
#pragma once

#include <vector>

#include "foundation/popup/popup_box.h"
#include "foundation/theme/meters.h"

namespace zorvane {

struct UIPreviewFindObjectCount {
  int getID = -1;  // of its rows in Event_Preview
  std::vector<int> questIDs;
  int findObjectID = -1;
  Ref<Text> txCount;
  Ref<Gauge> imgGauge;
  Ref<Node> objRewardDone;
  bool isDone = false;
};

class PopupBoxPreviewEnter : public Popup<> {
 public:
  static constexpr int PREVIEW_FINDOBJECT_MAX_COUNT = 500;

  void Start() override;
  void OnClickPlay();
  void OnClickEvent();

  Ref<Text> txRemainingTime;
  std::vector<UIPreviewFindObjectCount> uIPreviewFindObjectCounts;

 private:
  void UIReflash();
  void CheckReward();
};

struct PopupBoxPreviewResultParam : PopupBoxBaseParam {
  int iGetID = -1;
  int iFindObjectID = -1;
  Action actClose;
};

// Pays a goal as it opens.
class PopupBoxPreviewResult : public Popup<PopupBoxPreviewResultParam> {
 public:
  void Start() override;
  void Close() override;

  Ref<Node> transRewardtGridGroup;
  Ref<Node> transTopGroup;
  Ref<Image> imgReward;
  Ref<Text> txFindObjectName;
};

ui::View TryOutEntryView(PopupBoxPreviewEnter& popup);
ui::View TryOutResultView(PopupBoxPreviewResult& popup);
// The record with which the result popup pays the first goal.
PopupBoxPreviewResultParam SampleTryOutResult();

// Empty for an object without a name.
std::string FindObjectName(int findObjectID);

}  // namespace zorvane
