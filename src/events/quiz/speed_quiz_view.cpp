/*
 * Builds the speed quiz popup: a studio banner with the countdown, a note for the quiz count, and
 * a board of five level cards set along a road. Each card is made together with its
 * EventZimzamQuizContent, whose fields are bound to the nodes they stand for, and is entered in
 * the popup's list under its place on the board. The bound labels and reward pictures start out
 * empty and are filled through those fields. Presses go to the popup's own handlers.
 */
#include "events/common/event_widgets.h"
#include "events/quiz/speed_quiz.h"
#include "foundation/theme/theme.h"
#include "strings/common.h"
#include "strings/tie_in.h"

namespace zorvane {
namespace {

constexpr float kBoardHeight = 1400;
// The stops of the road in the picture Quiz/Road.
constexpr Vec2 kStops[kSpeedQuizLevelsPerPage] = {{-410, 330}, {0, 330}, {410, 330}, {410, -310}, {0, -310}};
// The place after the fifth card, where the road ends. No level stands here; the Next button is
// placed from it.
constexpr Vec2 kFinish{-410, -310};

ui::View LevelCard(EventZimzamQuizContent& cell, PopupBoxEventZimzamQuiz& popup, int place) {
  constexpr Vec2 kButton{280, 130};
  cell.level = place + 1;
  // The lock row and the two buttons are stacked in one box of 280 by 130, so the card keeps its
  // layout whichever of them is shown.
  ui::View controls =
      ui::Stack(
          ui::Row(Padlock(64) | FIELD(cell, objLock),
                  ui::Label("", theme::kSmall.Sized(44)) | FIELD(cell, txChallenge)) |
              ui::Gap(4),
          theme::Button(Str::Start, ACTION(popup, OnClickChallenge), {.width = kButton.x, .height = kButton.y}) |
              FIELD(cell, btStart),
          theme::Button(Str::Retry, ACTION(popup, OnClickAds), {theme::kPurple, kButton.x, kButton.y, theme::kAdIcon}) |
              FIELD(cell, btAds)) |
      ui::Size(kButton.x, kButton.y);
  return ui::Column(ui::Plate({kHighlightedCard, 36}) | ui::Float | ui::Fill | ui::Margin(theme::kOutline) |
                        ui::With(theme::Rays(310, kWhite) | ui::At(0, 80)) | FIELD(cell, objCurrent),
                    ui::Icon({}, 170) | FIELD(cell, imgReward),
                    ui::Label("", theme::kLabel.Sized(62)) | FIELD(cell, txRewardCount), controls,
                    theme::Starburst("", theme::kPink, 140) | ui::Pin(ui::kTop, 0, 10) | FIELD(cell, txLevel),
                    theme::CheckMark(110) | ui::Pin(ui::kCentre, 90, 50) | FIELD(cell, objGetDone),
                    theme::CheckMark(110) | ui::Pin(ui::kCentre, 90, 50) | FIELD(cell, objRewardTaken)) |
         ui::Gap(8) | ui::Padding(0, 50, 0, 0) | ui::Size(324, 490) |
         ui::Background({.color = kWhite, .radius = 44, .outline = theme::kOutline, .outlineColor = theme::kInk});
}

ui::View Board(PopupBoxEventZimzamQuiz& popup) {
  // The index picks the stop, the slot in the popup's list and the delay, so the cards pop in
  // along the road, the last one 0.24 s after the first.
  const auto card = [&](int i) {
    return ui::Make<EventZimzamQuizContent>(LevelCard, popup, i) | ui::At(kStops[i]) |
           ui::Plays(theme::PopIn().Delayed(0.06f * i)) | ITEM(popup, eventZimzamQuizContents, i);
  };
  return EventBanner("Quiz/Road", kBoardHeight, ui::Repeat(kSpeedQuizLevelsPerPage, card),
                     theme::Button(Str::Next, ACTION(popup, OnClickNextNth), {theme::kOrange, 330, 150}) |
                         ui::At(kFinish - Vec2{0, 220}) | ui::Plays(theme::Pulse()) | FIELD(popup, btNext));
}

}  // namespace

ui::View SpeedQuizView(PopupBoxEventZimzamQuiz& popup) {
  return theme::Sheet(
      {.title = Str::SpeedQuizTitle, .close = ACTION(popup, OnClickClose), .ribbon = theme::kPurple},
      EventBanner("Quiz/Studio", 480, Actor("TieIn/Zimzam", 400, -420),
                  Speech(Str::SpeedQuizGreeting, 700) | ui::At(190, 100),
                  CountdownView() | ui::Anchor(ui::kBottomRight) | ui::Margin(36) | FIELD(popup, txRemainTime)),
      theme::Note("") | FIELD(popup, txQuizCount) | FIELD(popup, objQuizCountGroup), Board(popup));
}

}  // namespace zorvane
