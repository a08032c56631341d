/*
 * Runs a timed quiz from a shuffled pool of table rows and settles its result either as an
 * ordinary visit or as an event level. The constructor copies the mode from the shared user data,
 * SetUp draws the questions, and ShowQuestion and OnAnswerSelect then alternate until the
 * questions or the gauge run out. Outside event mode the overridden hooks fall through to
 * SideGame. In event mode a win goes to ClimbLadder or ClearSpeedLevel, which share PayLevel and
 * the quizRewardGet mark.
 */
#include "sidegames/games/quiz_game.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "foundation/json_manager.h"
#include "foundation/popup/params/reward_params.h"
#include "foundation/save/save_manager.h"
#include "foundation/tables/event_tables.h"
#include "foundation/user_manager.h"
#include "platform/log.h"
#include "startup/backend_manager.h"

namespace zorvane {
namespace {

constexpr int kEventLevel = 2;
constexpr float kGraceSeconds = 0.5f;
constexpr double kPauseSeconds = 0.5;

// The pool points into the table rows instead of copying them, so the rows must stay in place
// while the popup uses them. The level filter applies to event questions only.
std::vector<const Lulo_QuizData*> QuestionPool(bool isEvent, int eventLevel) {
  std::vector<const Lulo_QuizData*> pool;
  if (isEvent) {
    for (const Event_QuizData& row : Rows<Event_QuizData>()) {
      if (row.Level == eventLevel) pool.push_back(&row);
    }
  } else {
    for (const Lulo_QuizData& row : Rows<Lulo_QuizData>()) pool.push_back(&row);
  }
  return pool;
}

}  // namespace

// Both mode values are kept as constants because OnDisable clears the shared ones. speedLevel's
// initializer reads isEvent, so isEvent must stay declared first in the class.
PopupBoxLuloShopQuiz::PopupBoxLuloShopQuiz()
    : SideGame(SideGameId::Quiz, EAnalyticsLogEvent::lulo_play_shopquiz),
      isEvent(User().isLuloShopQuizEvent),
      speedLevel(isEvent ? User().luloShopQuizSpeedLevel : 0) {}

// A positive speed level wins; otherwise this is the level above the last one cleared, so
// quizLevel 4 gives 5. Once ClimbLadder has raised quizLevel, the answer moves on too.
int PopupBoxLuloShopQuiz::EventLevel() const { return speedLevel > 0 ? speedLevel : User().eventData.quizLevel + 1; }

void PopupBoxLuloShopQuiz::SetUp() {
  quizDataJsons = QuestionPool(isEvent, EventLevel());
  Random::Shuffle(quizDataJsons);
  if (quizDataJsons.size() > kQuestions) quizDataJsons.resize(kQuestions);
  // A short pool leaves marks without a question: with two questions and three marks, the parent
  // of objClears[2] is hidden.
  for (std::size_t spare = quizDataJsons.size(); spare < objClears.size(); ++spare) objClears[spare]->Parent()->Hide();
  gauge->Reset(Values().Value1, kGraceSeconds);
}

void PopupBoxLuloShopQuiz::FirstInit() {
  if (quizDataJsons.empty()) return Win();
  StartTimerSound("SFX/Common/Common_SFX_Timer2");
  ShowQuestion();
}

void PopupBoxLuloShopQuiz::ShowQuestion() {
  const QuizTexts texts = TextsOf(*quizDataJsons[iRound]);
  txQuestion->SetText(texts.question);
  animQuestion->Play();
  imgHost->SetSprite("Mascot/Brindlow");
  SuccessGroup->Hide();
  DealAnswers(texts, luloShopQuizAnswers, [this](bool isAnswer) { return OnAnswerSelect(isAnswer); });
  isQuestionOpen = true;
}

void PopupBoxLuloShopQuiz::FixedUpdate() {
  if (!IsRunning()) return;
  gauge->Tick(Time::Delta());
  if (gauge->IsOut()) Lose();
}

// Returns false for a tap that is ignored and true for one that counts. A wrong answer leaves the
// question open for another try; it only shortens the gauge, and FixedUpdate declares the loss if
// that empties it.
bool PopupBoxLuloShopQuiz::OnAnswerSelect(bool isAnswer) {
  if (!IsRunning() || !isQuestionOpen) return false;
  imgHost->SetSprite(isAnswer ? "Mascot/Brindlow_Happy" : "Mascot/Brindlow_Surprised");
  if (!isAnswer) {
    gauge->Deduct(Values().Value2);
    return true;
  }
  // Closed before the pause, so that a second tap on the right answer cannot advance iRound again.
  isQuestionOpen = false;
  SuccessGroup->Show();
  objClears[iRound++]->Show();
  if (iRound == std::ssize(quizDataJsons)) {
    Win();
  } else {
    After(kPauseSeconds, [this] { ShowQuestion(); });
  }
  return true;
}

int PopupBoxLuloShopQuiz::PlayedLevel() { return isEvent ? kEventLevel : SideGame::PlayedLevel(); }

void PopupBoxLuloShopQuiz::ShowPrize() {
  if (!isEvent) return SideGame::ShowPrize();
  // The prize is shown only while it is still unpaid: with quizRewardGet at 3, level 3 shows
  // nothing and level 4 shows its reward.
  const auto* prize = FindRow(&Event_ZimzamQuizReward::Level, EventLevel());
  if (prize && User().eventData.quizRewardGet < prize->Level) ShowPrizeOnGuide(ToReward(*prize));
}

void PopupBoxLuloShopQuiz::OnStarted() {
  if (!isEvent) return SideGame::OnStarted();
  BackendManager::Instance().LogAnalyticsEvent(EAnalyticsLogEvent::zimzam_event_quiz);
}

void PopupBoxLuloShopQuiz::OnWon() {
  if (!isEvent) return SideGame::OnWon();
  speedLevel > 0 ? ClearSpeedLevel() : ClimbLadder();
}

void PopupBoxLuloShopQuiz::ClimbLadder() {
  PEventData& ladder = User().eventData;
  ladder.quizMaxLevel = std::max(ladder.quizMaxLevel, ++ladder.quizLevel);
  // Example: clearing level 3 with quizRewardGet already at 3 just saves and dismisses, while with
  // quizRewardGet at 2 it goes on to PayLevel.
  if (ladder.quizRewardGet >= ladder.quizLevel) {
    ladder.isQuizPlay = false;
    Save(ESaveData::EventData);
    After(kPauseSeconds, [this] { Dismiss(); });
    return;
  }
  if (PayLevel(ladder.quizLevel)) ladder.isQuizPlay = false;
}

// The speed quiz counts its own levels and leaves a ladder run as it stands; a level pays once, on either.
void PopupBoxLuloShopQuiz::ClearSpeedLevel() {
  PPreviewEvents& speed = User().previewEvents;
  speed.zimzamSpeedQuizLevel = std::max(speed.zimzamSpeedQuizLevel, speedLevel);
  speed.isZimzamSpeedQuizAds = false;
  Save(ESaveData::PreviewEvents);
  if (User().eventData.quizRewardGet >= speedLevel) {
    After(kPauseSeconds, [this] { Dismiss(); });
    return;
  }
  PayLevel(speedLevel);
}

// Raises the paid mark, then looks up the reward and queues its popup. The popup's ready callback
// runs the payment and starts CloseAfter, which dismisses the quiz.
bool PopupBoxLuloShopQuiz::PayLevel(int level) {
  PEventData& ladder = User().eventData;
  ladder.quizRewardGet = std::max(ladder.quizRewardGet, level);
  const auto* prize = FindRow(&Event_ZimzamQuizReward::Level, level);
  if (!prize) {
    LogError("Event_ZimzamQuizReward has no level {0}.", level);
    return false;
  }

  const PopupBoxEventGetRewardParam shown{.rewardDatas = {ToReward(*prize)}};
  const Action pay = RewardGrants::Instance().Pay({.rewards = shown.rewardDatas});
  const PopupBox::OnReady closeWith = Guard([this](Ref<Node> popup) { StartRoutine(CloseAfter(popup)); });
  // Captured by value, because this callback can run after PayLevel has returned and its locals
  // are gone.
  PayOutSoon([=] {
    ShowPopup(PopupBoxType::PopupBoxEventGetReward, OnLayer(PopupCanvasType::Popup_Top, shown),
              [pay, closeWith](Ref<Node> popup) {
                pay();
                closeWith(popup);
              });
  });
  return true;
}

// Checks once a frame until the reward popup's reference turns empty, so the quiz stays beneath it
// until then.
Routine PopupBoxLuloShopQuiz::CloseAfter(Ref<Node> popup) {
  while (popup) co_await NextFrame();
  Dismiss();
}

void PopupBoxLuloShopQuiz::OnLost() {
  if (!isEvent) return SideGame::OnLost();
  if (speedLevel > 0) return;  // the level stays open, for an ad
  PEventData& ladder = User().eventData;
  ladder.isQuizPlay = true;
  if (ladder.isQuizPlayAdsDone && ladder.isQuizPlayNubbDone) ladder.isQuizStart = false;
  Save(ESaveData::EventData);
}

void PopupBoxLuloShopQuiz::Close() {
  SideGame::Close();
  if (!isEvent) return;
  // Back to whichever ladder the quiz was played from.
  ShowPopup(speedLevel > 0 ? PopupBoxType::PopupBoxEventZimzamQuiz : PopupBoxType::PopupBoxEventQuiz,
            OnLayer(PopupCanvasType::Popup_Middle));
}

// Here and not in Close, so that event mode also ends when the popup goes with its scene.
void PopupBoxLuloShopQuiz::OnDisable() {
  User().isLuloShopQuizEvent = false;
  User().luloShopQuizSpeedLevel = 0;
}

}  // namespace zorvane
