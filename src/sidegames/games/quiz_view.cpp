/*
 * Builds the quiz screen by handing its stage, status, controls and guide page to the shared
 * SideGameView. The FIELD bindings connect the built nodes to the members that the game code
 * shows, hides and updates.
 */
#include "foundation/widgets/guide_book.h"
#include "foundation/widgets/round_marks.h"
#include "sidegames/frame/side_game_view.h"
#include "sidegames/games/quiz_game.h"
#include "strings/side_games.h"

namespace zorvane {
namespace {

constexpr const char* kStage = "SideGames/QuizStage";

ui::View GuidePicture() {
  // The second choice is green because it holds 5, the answer to the sum in the bubble. kSums has
  // four entries, so kQuizAnswers must not exceed four.
  const auto choice = [](int i) {
    constexpr const char* kSums[] = {"4", "5", "6", "23"};
    const ShapeStyle look{.color = i == 1 ? theme::kGreen : theme::kBlue,
                          .radius = 44,
                          .outline = theme::kOutline,
                          .outlineColor = theme::kInk};
    return ui::Stack(theme::Heading(kSums[i], theme::kTitle)) | ui::Size(480, 150) | ui::Background(look);
  };
  return ui::Stack(GuideBackdrop(kStage, 480), Actor("Mascot/Brindlow_Happy", 420, {-340, -10}),
                   theme::Bubble(theme::Heading("2 + 3 = ?", theme::kHeading.Sized(120))) | ui::At(210, 220) |
                       ui::Plays(theme::Bob()),
                   ui::Grid(2, ui::Repeat(kQuizAnswers, choice)) | ui::Gap(theme::kGap) | ui::At(0, -240),
                   TappingHand() | ui::At(400, -170));
}

// Built hidden; OnAnswerSelect shows it after a right answer and ShowQuestion hides it again for
// the next question.
ui::View CorrectView() {
  return ui::Stack(theme::StarBurstEffect(520), theme::Heading(Str::SideGameCorrect, theme::kBigNumber.Sized(120)) |
                                                    ui::Rotate(8) | ui::Plays(theme::PopIn())) |
         ui::At(440, 640) | ui::Hidden;
}

}  // namespace

// The number of marks comes from kQuestions, the same limit SetUp uses to cut the pool, so each
// question has a mark in objClears. The question view is bound twice, since the game sets its text
// and also replays its animation.
ui::View QuizGameView(PopupBoxLuloShopQuiz& quiz) {
  return SideGameView(
      quiz,
      {.title = Str::SideGameQuiz,
       .color = theme::kTeal,
       .introClip = "LuloShop_Quiz_Play",
       .backdrop = StageBackdrop(kStage),
       .stage = ui::Stack(ui::Stack(theme::Rays(1100, kWhite.WithAlpha(0.4f))) | ui::At(0, 540),
                          Actor("Mascot/Brindlow", 560, {0, 270}) | FIELD(quiz, imgHost)),
       .status = ui::Column(TimeGaugeView(1300) | FIELD(quiz, gauge), RoundMarksView(quiz.objClears, quiz.kQuestions)),
       .controls = ui::Column(QuizQuestionView() | FIELD(quiz, txQuestion) | FIELD(quiz, animQuestion),
                              QuizAnswersView(quiz.luloShopQuizAnswers)) |
                   ui::Gap(70),
       .front = CorrectView() | FIELD(quiz, SuccessGroup),
       .guidePicture = GuidePicture(),
       .guideHeading = Str::QuizGameHeading,
       .guideText = Str::QuizGameText});
}

}  // namespace zorvane
