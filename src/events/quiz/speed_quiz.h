// The tie-in's speed quiz: the quiz ladder's fifteen levels on three pages, without an entry fee. A level starts once
// for free and after that for an ad. Its quiz is the ladder's, which pays the reward and returns to the ladder.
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
