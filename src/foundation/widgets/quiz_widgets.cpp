/*
 * Deals a question's four answers to buttons and shows how each press turned out. TextsOf puts the
 * right answer at index 0, and DealAnswers shuffles the indices and tells each button whether it
 * got that one. A press goes to the quiz's callback, which decides whether it counts; only then
 * does the button show its mark, colour, clip and sound. InitData clears mark and colour again, so
 * the same buttons serve question after question.
 */
#include "foundation/widgets/quiz_widgets.h"

#include "engine/core/random.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/theme/theme.h"
#include "foundation/user_manager.h"

namespace zorvane {
namespace {

constexpr Color kOpenColor = theme::kBlue;
constexpr const char* kLetters[kQuizAnswers] = {"A", "B", "C", "D"};

ui::View AnswerView(LuloShopQuizAnswer& answer, int place, Vec2 size) {
  const float side = size.y * 0.56f;
  ui::View verdict = ui::Stack(theme::Symbol(theme::Sign::Check, side) | FIELD(answer, objRight),
                               theme::Symbol(theme::Sign::Cross, side) | FIELD(answer, objWrong)) |
                     ui::Plays(theme::PopIn()) | ui::Hidden | FIELD(answer, objSelect);
  // The verdict sits in a box of fixed size, so the text keeps its place when a mark appears.
  ui::View line = ui::Row(theme::Badge(kLetters[place], theme::kOrange, side),
                          ui::Label("", theme::kOutlined.Sized(size.y * 0.43f)) | ui::Grow | FIELD(answer, txAnswer),
                          ui::Stack(verdict) | ui::Size(side)) |
                  ui::Gap(20) | ui::FillX;
  // Staggers the buttons from the top: place 0 unfolds from 0 to 0.2, place 3 from 0.12 to 0.32.
  const float delay = 0.04f * place;
  const Clip deal = Clip("Deal").ScaleY({{delay, 0.2}, {delay + 0.2, 1, Ease::OutBack}});
  return theme::ButtonWith(std::move(line), ACTION(answer, OnClickAnswer), {kOpenColor, size.x, size.y}) |
         ui::HasClip(deal) | ui::HasClip(theme::Bump(0.06f)) | ui::HasClip(theme::Shake());
}

}  // namespace

QuizTexts TextsOf(const Lulo_QuizData& row) {
  switch (User().eLanguage()) {
    case ELanguage::KR:
      return {row.Question_KR, {row.Answer_KR, row.Choice_1_KR, row.Choice_2_KR, row.Choice_3_KR}};
    case ELanguage::EN:
      return {row.Question_EN, {row.Answer_EN, row.Choice_1_EN, row.Choice_2_EN, row.Choice_3_EN}};
    case ELanguage::ZH_Hant:
      return {row.Question_CH, {row.Answer_CH, row.Choice_1_CH, row.Choice_2_CH, row.Choice_3_CH}};
    default:
      return {};
  }
}

void LuloShopQuizAnswer::InitData(std::string text, bool isRight, OnSelect onSelect) {
  txAnswer->SetText(std::move(text));
  isAnswer = isRight;
  actSelect = std::move(onSelect);
  objSelect->Hide();
  theme::SetButtonColor(GetNode(), kOpenColor);
  GetNode().Get<Animator>()->Play("Deal");
}

void LuloShopQuizAnswer::OnClickAnswer() {
  // A copy is called, in case the callback replaces actSelect through InitData while it runs. If
  // it answers false, the button stays as it was and can be pressed again.
  if (!actSelect || !OnSelect(actSelect)(isAnswer)) return;
  objSelect->Show();
  objRight->SetActive(isAnswer);
  objWrong->SetActive(!isAnswer);
  theme::SetButtonColor(GetNode(), isAnswer ? theme::kGreen : theme::kRed);
  GetNode().Get<Animator>()->Play(isAnswer ? "Bump" : "Shake");
  AudioManager::Instance().PlaySFX(isAnswer ? "SFX/Common/Common_SFX_Find" : "SFX/Default/Common_Denied");
}

void DealAnswers(const QuizTexts& texts, const QuizAnswers& buttons, const LuloShopQuizAnswer::OnSelect& onSelect) {
  std::array<int, kQuizAnswers> order{0, 1, 2, 3};
  Random::Shuffle(order);
  // With the order 2, 0, 3, 1 the second button gets the right answer. Pass all four buttons,
  // since with fewer the right answer may not be dealt.
  for (std::size_t i = 0; i < std::min(buttons.size(), order.size()); ++i) {
    buttons[i]->InitData(texts.answers[order[i]], order[i] == 0, onSelect);
  }
}

ui::View QuizQuestionView(float width, float height) {
  return theme::Panel(ui::Label("", theme::kBody.Sized(80)) | ui::Grow) | ui::Size(width, height) |
         ui::With(theme::Starburst("?", theme::kPurple, 170) | ui::Pin(ui::kTopLeft, 50, -30) | ui::Rotate(12)) |
         ui::HasClip(theme::Bump(0.05f));
}

ui::View QuizAnswersView(QuizAnswers& buttons, float width, float buttonHeight) {
  const auto button = [&](int place) {
    return ui::Make<LuloShopQuizAnswer>(AnswerView, place, Vec2{width, buttonHeight}) |
           ui::FieldBinder(buttons, place, "luloShopQuizAnswers") | ui::Name("OnAnswerSelect");
  };
  return ui::Column(ui::Repeat(kQuizAnswers, button)) | ui::Gap(theme::kGap);
}

}  // namespace zorvane
