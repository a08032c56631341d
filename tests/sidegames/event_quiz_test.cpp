/*
 * Plays the quiz as the event ladder opens it, and checks what a win, an early close and a loss
 * leave behind. The fixture prepares tables and user state, StartQuiz sets the event flag and
 * opens the popup, and ExpectBackOnTheLadder looks at the result. Popup and tests meet in the
 * User() data, so the flags have to be set before the popup opens.
 */
#include <gtest/gtest.h>

#include "foundation/popup/reward_popups.h"
#include "foundation/state_fixture.h"
#include "foundation/tables/event_tables.h"
#include "sidegames/games/quiz_game.h"
#include "sidegames/side_games.h"

namespace zorvane {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kPrize = 7;

// An empty popup registered in the ladder's place, so a test can see that the quiz returned there.
class Ladder : public Popup<> {};

// The ladder's first level, which has only two questions.
class EventQuiz : public StateTest {
 protected:
  EventQuiz() {
    LoadSaves();
    RegisterSideGames();
    RegisterRewardPopups();
    RegisterPopup<Ladder>(PopupBoxType::PopupBoxEventQuiz, [](Ladder&) { return ui::Stack(); });
    JsonManager& tables = JsonManager::Instance();
    tables.SetJson<Lulo_GameValue>({{.GameID = 5, .Level = 1, .Value1 = 60}, {.GameID = 5, .Level = 2, .Value1 = 2}});
    tables.SetJson<Event_QuizData>({{.Level = 1}, {.Level = 1}, {.Level = 2}});
    tables.SetJson<Event_ZimzamQuizReward>({{.Level = 1, .RewardType1 = EItemClass::GameCash, .RewardValue = kPrize}});
    User().userInfo.diaCount = 0;
    // One shop entry is put in place so that ExpectBackOnTheLadder can tell that an event run
    // neither uses it up nor records a shop game.
    User().luloShopInfo.luloShopDatas = {{.chapterID = User().userInfo.currentChapter}};
    User().eventData.isQuizStart = true;
  }

  void StartQuiz() {
    User().isLuloShopQuizEvent = true;
    ShowPopup(PopupBoxType::PopupBoxLuloShopQuiz);
    RunFrames(2);
    quiz = FindInScene<PopupBoxLuloShopQuiz>();
    quiz->OnClickGameStart();
    while (!quiz->IsRunning()) RunFrames(1);
  }

  void AnswerBoth() {
    for (int question = 0; question < 2; ++question) {
      // Waits 36 frames before each answer, to let the question come up and its buttons be set.
      RunFrames(kFramesPerSecond * 0.6);
      for (const Ref<LuloShopQuizAnswer>& button : quiz->luloShopQuizAnswers) {
        if (button->isAnswer) button->OnClickAnswer();
      }
    }
  }

  void ExpectBackOnTheLadder() {
    EXPECT_FALSE(quiz);
    EXPECT_TRUE(PopupBox::Instance().Find(PopupBoxType::PopupBoxEventQuiz));
    EXPECT_FALSE(User().isLuloShopQuizEvent);
    EXPECT_EQ(User().luloShopInfo.luloShopDatas.size(), 1u);
    EXPECT_TRUE(User().luloShopInfo.luloShopGameData.empty());
  }

  Ref<PopupBoxLuloShopQuiz> quiz;
};

// After the first win the quiz stays until the reward popup is closed. The second run plays the
// same level again with quizMaxLevel already at 1: it leaves without that wait, and the prize
// stays at 7, not 14.
TEST_F(EventQuiz, AWinPaysItsLevelOnceAndLeavesWithTheRewardPopup) {
  StartQuiz();
  AnswerBoth();
  RunFrames(2 * kFramesPerSecond);
  EXPECT_TRUE(quiz);
  PopupBox::Instance().OnFindClose(PopupBoxType::PopupBoxEventGetReward);
  RunFrames(3);
  ExpectBackOnTheLadder();
  EXPECT_EQ(User().eventData.quizMaxLevel, 1);

  PopupBox::Instance().AllClose();
  User().eventData.quizLevel = 0;
  StartQuiz();
  AnswerBoth();
  RunFrames(kFramesPerSecond);
  ExpectBackOnTheLadder();
  EXPECT_EQ(User().eventData.quizLevel, 1);
  EXPECT_EQ(User().userInfo.diaCount, kPrize);
}

TEST_F(EventQuiz, ClosingRightAfterTheWinStillPays) {
  StartQuiz();
  AnswerBoth();
  // Closes before any frame has run after the last answer, so the payment must not depend on the
  // win sequence being watched to its end.
  quiz->OnClickClose();
  RunFrames(2 * kFramesPerSecond);
  ExpectBackOnTheLadder();
  EXPECT_EQ(User().userInfo.diaCount, kPrize);
}

TEST_F(EventQuiz, ALossEndsTheRunOnlyWhenBothRetriesAreSpent) {
  PEventData& ladder = User().eventData;
  // The retry for an ad is spent in both rounds, so only the other flag differs. With that retry
  // left the run stays open; with both spent, isQuizStart turns false.
  ladder.isQuizPlayAdsDone = true;
  for (const bool isLastRetry : {false, true}) {
    ladder.isQuizPlayNubbDone = isLastRetry;
    StartQuiz();
    // Nothing is answered, so the quiz is lost by waiting.
    RunFrames(7 * kFramesPerSecond);
    ExpectBackOnTheLadder();
    EXPECT_TRUE(ladder.isQuizPlay);
    EXPECT_EQ(ladder.isQuizStart, !isLastRetry);
  }
}

}  // namespace
}  // namespace zorvane
