// The quiz ladder. A run costs coins and climbs one level for each quiz won; a level pays the first time it is ever
// won. A lost level can be continued once for an ad and once more for cash. The quiz itself is the side game in event
// mode, which records its result and opens the ladder again.
#pragma once

#include <functional>
#include <vector>

#include "foundation/popup/popup_box.h"
#include "foundation/tables/event_tables.h"
#include "foundation/widgets/scroll_view_content_size_filter.h"

namespace zorvane {

inline constexpr int kQuizEntryFee = 10;

// Opens the quiz on the ladder's next level, or on a level of the speed quiz.
void StartEventQuiz(int speedLevel = 0);

// One level.
class UIEventQuizContent : public Component {
 public:
  void FirstInit(const Event_ZimzamQuizReward& reward, Color color, Action select);
  void OnClickChallenge() { actSelect(); }

  Ref<Text> txLevel;
  Ref<Shape> imgLevel;
  Ref<Text> txTitle;
  Ref<Image> rewardImg;
  Ref<Text> txCount;
  Ref<Node> getGroup;  // the reward was paid
  Ref<Node> btGet;
  Ref<Node> imgLock;
  Ref<Node> objStamp;
  Ref<Node> objClimber;  // marks the level to play
  Ref<Text> txClearAbdChallenge;

 private:
  void DPTitle();
  void RefreshButtonUI();

  Event_ZimzamQuizReward quizReward;
  Action actSelect;
};

class UIEventQuizScrollView : public ScrollViewContentSizeFilter {
 public:
  // The colours are dealt in turn.
  void SetListItems(std::vector<Event_ZimzamQuizReward> rows, std::vector<Color> colors, Action select);

 private:
  void InitList(Node& cell, int listIndex) override;

  std::vector<Event_ZimzamQuizReward> resources;
  std::vector<Color> colorLevels;
  Action actSelect;
};

class PopupBoxEventQuiz : public Popup<> {
 public:
  static constexpr float kRowHeight = 230;

  void Awake() override;
  void Start() override;

  void OnClickPlay();
  // Starts the next level or, after a loss, offers to continue.
  void OnChallenge();

  Ref<Node> objIntro;
  Ref<Text> txBaseRecord;
  Ref<Node> objContent;
  Ref<UIEventQuizScrollView> uiEventQuizScroll;
  std::vector<Color> colorLevels;

 private:
  void ShowLadder(bool isRunning);
  void ScrollMove(int iTargetLevel);
  // The offer to continue.
  void OnClickAds();
  void ADSWatch();
  void ContinueForCash();

  Handle sdScrollMove;
};

ui::View QuizLadderView(PopupBoxEventQuiz& ladder);

}  // namespace zorvane
