// The cop-and-thief board: a card for each of its hunt chapters, which pays for every 200 finds made there. It plays in
// rounds, and the next round begins once every card has paid.
#pragma once

#include <vector>

#include "foundation/popup/popup_box.h"
#include "foundation/theme/meters.h"
#include "foundation/widgets/anim_end_event.h"
#include "foundation/widgets/reward_widgets.h"

namespace zorvane {

// A card.
class EventNewYear : public Component {
 public:
  void Start() override;
  // Shows the round being played.
  void ReflashRound();
  // Pays the round's reward if it is due, and tells whether it did.
  bool CheckReward(PopupBox::OnReady onPopupShown);
  void OnClickChapterMove();

  int EventNewYearID = 0;
  int ChapterID = 0;
  Ref<Text> findCountText;
  Ref<Gauge> imgGauge;
  Ref<UIRewardGroup> imgReward;
  Ref<Node> imgGet;
  Ref<Node> objNotify;

 private:
  void CheckNotify();

  double chaptdouble = 0;  // all finds ever made in the chapter
};

class PopupBoxEventNewYear : public Popup<> {
 public:
  void Start() override;

  std::vector<Ref<EventNewYear>> eventNewYears;
  Ref<Text> txRound;
  Ref<Text> txRoundChange;
  Ref<AnimEndEvent> RewardChange;

 private:
  Routine RewardCheck();
  Routine RewardPopupCheck(Ref<Node> rewardPopup);
  void CheckRewardsIn(double seconds);
  void AnnounceRound();
  void OnRoundAnnounced();

  bool isPaying = false;  // checks overlap, but rewards are shown one at a time
};

ui::View CopAndThiefView(PopupBoxEventNewYear& board);

}  // namespace zorvane
