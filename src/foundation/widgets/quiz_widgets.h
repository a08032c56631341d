// What every quiz is made of: a question's texts in the player's language, its board, and four answer buttons.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/view.h"
#include "foundation/tables/sidegame_tables.h"

namespace zorvane {

inline constexpr int kQuizAnswers = 4;

struct QuizTexts {
  std::string question;
  std::array<std::string, kQuizAnswers> answers;  // the right one first
};

// Empty in a language that the table lacks.
QuizTexts TextsOf(const Lulo_QuizData& row);

class LuloShopQuizAnswer : public Component {
 public:
  // Tells whether the press counted. One that did shows on the button as right or wrong.
  using OnSelect = std::function<bool(bool isAnswer)>;

  void InitData(std::string text, bool isRight, OnSelect onSelect);
  void OnClickAnswer();

  bool isAnswer = false;
  Ref<Text> txAnswer;
  Ref<Node> objSelect;
  Ref<Node> objRight;
  Ref<Node> objWrong;

 private:
  OnSelect actSelect;
};

using QuizAnswers = std::vector<Ref<LuloShopQuizAnswer>>;

// Hands the answers to the buttons in a random order.
void DealAnswers(const QuizTexts& texts, const QuizAnswers& buttons, const LuloShopQuizAnswer::OnSelect& onSelect);

// FIELD finds its Text, or its Animator, whose clip announces a new question.
ui::View QuizQuestionView(float width = 1400, float height = 520);
// A column of the four buttons, which it adds to `buttons`.
ui::View QuizAnswersView(QuizAnswers& buttons, float width = 1300, float buttonHeight = 190);

}  // namespace zorvane
