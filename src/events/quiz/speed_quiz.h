// The tie-in's speed quiz: the quiz ladder's fifteen levels on three pages, without an entry fee. A level starts once
// for free and after that for an ad. A cell plays its own level in the ladder's quiz and leaves a ladder run as it
// stands; a level's reward is paid once, whichever of the two wins it first.
#pragma once

#include <vector>

#include "foundation/popup/popup_box.h"

namespace zorvane {

inline constexpr int kSpeedQuizLevelsPerPage = 5;

class EventZimzamQuizContent : public Component {
 public:
  void Reflash();

  int level = 0;  // its place on the page, from 1
  Ref<Text> txLevel;
  Ref<Node> btStart;
  Ref<Node> btAds;
  Ref<Image> imgReward;
  Ref<Text> txRewardCount;
  Ref<Node> objRewardTaken;
  Ref<Text> txChallenge;
  Ref<Node> objLock;
  Ref<Node> objGetDone;
  Ref<Node> objCurrent;
};

class PopupBoxEventZimzamQuiz : public Popup<> {
 public:
  void Start() override;

  void OnClickNextNth();
  void OnClickChallenge();
  void OnClickAds();

  std::vector<Ref<EventZimzamQuizContent>> eventZimzamQuizContents;
  Ref<Node> objQuizCountGroup;
  Ref<Text> txQuizCount;
  Ref<Node> btNext;
  Ref<Text> txRemainTime;

 private:
  void ApplyNthUI();
  void OnReflashUI();
  void QuizStart();
};

ui::View SpeedQuizView(PopupBoxEventZimzamQuiz& popup);

}  // namespace zorvane
