// The tie-in's log-in rewards: a row of day cards, of which the next can be taken once on each day of the game clock,
// doubled for an ad. Missed days skip no card, and the row never starts again.
#pragma once

#include "engine/ui/scroll_view.h"
#include "foundation/popup/popup_box.h"
#include "foundation/tables/event_tables.h"

namespace zorvane {

// From one card to the next.
inline constexpr float kLogInCardPitch = 320;

bool IsLogInRewardWaiting();

class EventZimzamRewardGroup : public Component {
 public:
  void InitData(const Event_ZimzamOpenReward& row);
  void OnClickGet();
  void OnClickGetAds();

  Ref<Text> txDay;
  Ref<Image> imgReward;
  Ref<Text> txRewardCount;
  Ref<Node> objDone;
  Ref<Node> objLockGroup;

 private:
  // Tells the player why, if it cannot be taken now.
  bool CheckClaim() const;
  void GetReward(bool isAds);

  const Event_ZimzamOpenReward* json = nullptr;
};

struct PopupBoxEventZimzamOpenRewardParam : PopupBoxBaseParam {
  Ref<Node> objZimzamPopup;  // the hub below, which closes too on the way to the arcade
};

class PopupBoxEventZimzamOpenReward : public Popup<PopupBoxEventZimzamOpenRewardParam> {
 public:
  void Start() override;
  void OnClickMoveGamePack();

  Ref<ScrollView> scrollCards;
  Ref<Node> transContent;
};

ui::View LogInCardView();
ui::View LogInRewardsView(PopupBoxEventZimzamOpenReward& popup);

}  // namespace zorvane
