// The find event: a series of hunt chapters, listed as episodes, in which characters hide by the dozen. Every 200 finds
// of a character pay a reward.
#pragma once

#include <vector>

#include "engine/ui/scroll_view.h"
#include "foundation/popup/popup_box.h"
#include "foundation/theme/meters.h"
#include "foundation/widgets/anim_end_event.h"

namespace zorvane {

// Episode n is this chapter plus n, and its one quest has the same number.
inline constexpr int kFindEventBase = 300000;

// A character's gauge.
class UIEventFindWembelInfo : public Component {
 public:
  void Awake() override;
  void InitData();
  // Whether its next reward is due.
  bool IsClear() const { return isClear; }

  int NPCID = 0;
  Ref<Text> txCount;
  Ref<Gauge> imgGauge;
  Ref<Node> objAllPaid;

 private:
  bool isClear = false;
};

class PopupBoxEventFindWembel : public Popup<> {
 public:
  static constexpr float kEpisodeHeight = 240;
  static constexpr float kEpisodeGap = 18;

  struct EpisodeGroup {
    int chapterNum = 0;
    Ref<Text> txDesc;
    Ref<Node> objLock;  // the first episode has none
    Ref<Node> objClear;
  };

  void Start() override;
  void OnClickEnterChapter(int chapter);

  std::vector<EpisodeGroup> episodeGroups;
  std::vector<Ref<UIEventFindWembelInfo>> uiFindWembelInfo;
  Ref<ScrollView> scroll;
  Ref<AnimEndEvent> animEndEventReward;
  Ref<Image> imgRewardNpc;

 private:
  void ScrollMove(int episode);
  Routine ChackReward();
  Routine CheckAgainAfter(Ref<Node> rewardPopup);
  void GetReward(int npcID);

  int rewardNpcID = -1;
};

ui::View FindEventView(PopupBoxEventFindWembel& popup);

}  // namespace zorvane
