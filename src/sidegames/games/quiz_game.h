// The quiz: three questions against the clock, where a wrong answer costs time. In event mode, which its opener chooses
// with UserManager::isLuloShopQuizEvent, it plays the quiz ladder's next level instead of a visit, or the speed quiz's
// level that UserManager::luloShopQuizSpeedLevel names.
#pragma once

#include <vector>

#include "foundation/widgets/quiz_widgets.h"
#include "foundation/widgets/time_gauge.h"
#include "sidegames/frame/side_game.h"

namespace zorvane {

class PopupBoxLuloShopQuiz : public SideGame {
 public:
  static constexpr int kQuestions = 3;

  PopupBoxLuloShopQuiz();
  void FixedUpdate() override;
  void OnDisable() override;
  void Close() override;

  Ref<TimeGauge> gauge;
  std::vector<Ref<Node>> objClears;
  Ref<Node> SuccessGroup;
  Ref<Image> imgHost;
  Ref<Text> txQuestion;
  Ref<Animator> animQuestion;
  QuizAnswers luloShopQuizAnswers;

 private:
  void SetUp() override;
  void FirstInit() override;
  void ShowQuestion();
  bool OnAnswerSelect(bool isAnswer);

  int PlayedLevel() override;
  void ShowPrize() override;
  void OnStarted() override;
  void OnWon() override;
  void OnLost() override;
  int EventLevel() const;
  void ClimbLadder();
  void ClearSpeedLevel();
  bool PayLevel(int level);  // false when the level has no reward row
  Routine CloseAfter(Ref<Node> popup);

  const bool isEvent;
  const int speedLevel;
  std::vector<const Lulo_QuizData*> quizDataJsons;
  int iRound = 0;
  bool isQuestionOpen = false;
};

ui::View QuizGameView(PopupBoxLuloShopQuiz& quiz);

}  // namespace zorvane
