/*
 * Lays out the cop-and-thief board: a banner with the round, the rule, four case cards in two
 * columns, and a tape that sweeps across for each new round. The table of cases gives every card
 * its identity, and the card's own code then fills in the count, gauge, reward and marks that are
 * built empty here. The tape also takes part in the control flow, since the event at the end of
 * its clip moves the board on to its next check.
 */
#include <array>

#include "events/common/event_widgets.h"
#include "events/cop_and_thief/cop_and_thief.h"
#include "foundation/theme/theme.h"
#include "strings/event_popups.h"

namespace zorvane {
namespace {

constexpr Vec2 kCardSize{618, 740};
constexpr Vec2 kPhotoSize{574, 380};

struct Case {
  int card;
  int chapter;
  StringId name;
  const char* picture;
};

// The first number is both the card's id in the saved records and the UID of its rows in the
// reward table, and the second is the chapter whose finds it counts. Changing either cuts a card
// off from its earlier payments or finds.
constexpr std::array<Case, 4> kCases{{
    {1, 200001, Str::ChaseCaseJewels, "Events/Case_Jewels"},
    {2, 200002, Str::ChaseCaseSweets, "Events/Case_Sweets"},
    {3, 200003, Str::ChaseCaseBand, "Events/Case_Band"},
    {4, 200004, Str::ChaseCaseToys, "Events/Case_Toys"},
}};

ui::View CaseCard(EventNewYear& card, const Case& shown) {
  // Start looks up records and finds by these two ids, so they must be set while the card is being
  // built.
  card.EventNewYearID = shown.card;
  card.ChapterID = shown.chapter;
  // The bars and tick that cover the photo once the card has paid for the current round.
  // ReflashRound takes them off again when a new round begins.
  ui::View caught = ui::Stack(ui::Icon("Events/Bars", kPhotoSize.x),
                              theme::CheckMark(150) | ui::At(180, -80) | ui::Plays(theme::PopIn()));
  ui::View photo = ui::Stack(
      theme::Banner(shown.picture, kPhotoSize.x, kPhotoSize.y), std::move(caught) | ui::Float | FIELD(card, imgGet),
      ui::Label(Localize(shown.name), theme::kOutlined.Sized(56)) | ui::Width(520) | ui::At(0, 132));
  ui::View actions =
      ui::Row(InlineRewardView({}, 116) | ui::Width(250) | FIELD(card, imgReward),
              theme::Button(Str::ChaseGo, ACTION(card, OnClickChapterMove), {.width = 300, .height = 150}));
  // The bar is tied to two fields, the gauge for its fill and findCountText for the words on it.
  return theme::Card(
             std::move(photo) | ui::Size(kPhotoSize.x, kPhotoSize.y),
             theme::Bar(theme::kBlue, 80, "") | ui::Width(560) | FIELD(card, imgGauge) | FIELD(card, findCountText),
             std::move(actions) | ui::Gap(10), theme::RedDot() | FIELD(card, objNotify)) |
         ui::Gap(30) | ui::Padding(22, 22, 22, 36) | ui::Size(kCardSize.x, kCardSize.y);
}

// A police tape that sweeps across the screen with the round on it.
ui::View RoundTape(PopupBoxEventNewYear& board) {
  // The tape rushes in for 0.3 s, drifts slowly past the middle until 0.9 s so that the round can
  // be read, and is gone at 1.2 s. The event must stay at the time of the last key: earlier, it
  // would cut the sweep short, and without it the tape would not be hidden nor the cards redrawn.
  const Clip sweep = Clip("RoundChange")
                         .X({{0, -2100}, {0.3, -30, Ease::Out}, {0.9, 30, Ease::Linear}, {1.2, 2100, Ease::In}})
                         .Event(1.2f, "OnAnimEnd");
  return ui::Row(ui::Icon("Events/Cop", 380), ui::Label("", theme::kOutlined.Sized(160)) | FIELD(board, txRoundChange),
                 ui::Icon("Events/Thief", 380)) |
         ui::Gap(50) | ui::Size(2000, 300) | ui::Float | ui::Rotate(5) |
         ui::Background({.color = theme::kGold, .outline = 16, .outlineColor = theme::kInk}) | ui::Plays(sweep) |
         ui::Has<AnimEndEvent>;
}

}  // namespace

ui::View CopAndThiefView(PopupBoxEventNewYear& board) {
  const auto card = [&](int index) {
    // The same index picks the case and the place in eventNewYears, so the cards are checked and
    // paid in the order of kCases.
    return ui::Make<EventNewYear>(CaseCard, kCases[index]) | ITEM(board, eventNewYears, index);
  };
  const auto runner = [](Sprite figure, float x, float phase) {
    // The two figures get different phases, so that they do not bob in step.
    return ui::Icon(figure, 310) | ui::At(x, -50) | ui::Rotate(-6) | ui::Plays(theme::Bob(12, 0.5f, phase));
  };
  return theme::Sheet(
             {.title = Str::ChaseTitle, .close = ACTION(board, OnClickClose), .ribbon = theme::kBlue},
             EventBanner("Events/Chase", 460, runner("Events/Cop", -400, 0), runner("Events/Thief", 400, 0.5f),
                         ui::Label("", theme::kTitle.Colored(theme::kGold)) | ui::At(0, 130) | FIELD(board, txRound)),
             theme::Note(Str::ChaseRule, theme::kBody.Sized(50)),
             ui::Grid(2, ui::Repeat(kCases.size(), card)) | ui::Gap(theme::kGap)) |
         ui::With(RoundTape(board) | ui::Hidden | FIELD(board, RewardChange));
}

}  // namespace zorvane
