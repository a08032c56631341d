/*
 * Builds the quiz ladder's popup: a top row with the best level and the coin counter, and below it
 * the intro and the ladder, of which one is shown at a time. Both are built at once, so that
 * paying the fee needs only a switch of visibility. The list holds a factory for its cells;
 * LevelRow makes a cell with empty labels, and UIEventQuizContent fills them through the fields
 * tied here. Row height and gap are shared by the layout, the rungs and the scrolling.
 */
#include "events/common/event_widgets.h"
#include "events/quiz/quiz_ladder.h"
#include "foundation/theme/theme.h"
#include "foundation/widgets/reward_widgets.h"
#include "strings/common.h"
#include "strings/event_popups.h"
#include "strings/tie_in.h"

namespace zorvane {
namespace {

// The 48 matches the padding of 24 on either side of the well in Ladder.
constexpr float kRowWidth = kSheetInnerWidth - 48;
constexpr float kRowGap = 20;

// The level's badge, on a piece of ladder that joins those of the rows above and below.
ui::View Rung(UIEventQuizContent& row) {
  // The picture is 230 + 20 = 250 high, a row and a gap, so the pieces meet across the gaps. It
  // floats, so the extra height doesn't stretch the row.
  return ui::Stack(ui::Picture("Quiz/Rungs", 200, PopupBoxEventQuiz::kRowHeight + kRowGap) | ui::Float,
                   ui::Stack(ui::Label("", theme::kOutlined.Sized(54)) | FIELD(row, txLevel)) | ui::Size(196, 110) |
                       ui::Background(
                           {.color = kWhite, .radius = 36, .outline = theme::kOutline, .outlineColor = theme::kInk}) |
                       FIELD(row, imgLevel)) |
         ui::Width(200);
}

// The star and the check mark are pinned to the edges, so showing or hiding them doesn't move the
// icon and the count.
ui::View Prize(UIEventQuizContent& row) {
  return ui::Column(
             ui::Icon({}, 120) | FIELD(row, rewardImg), ui::Label("", theme::kLabel.Sized(48)) | FIELD(row, txCount),
             theme::Symbol(theme::Sign::Star, 64, theme::kGold) | ui::Pin(ui::kTopLeft, 14, -20) | FIELD(row, objStamp),
             theme::CheckMark() | ui::Pin(ui::kRight, -16, 0) | FIELD(row, getGroup)) |
         ui::Width(150);
}

ui::View LevelRow(UIEventQuizContent& row) {
  // Floats over the full card and takes no room in the row. RefreshButtonUI shows it on the next
  // level alone.
  ui::View highlight =
      ui::Plate({.color = kHighlightedCard, .radius = 44, .outline = 10, .outlineColor = theme::kOrange}) | ui::Float |
      ui::Fill | FIELD(row, objClimber);
  // Caption and button share one slot, as RefreshButtonUI shows the caption only while the button
  // is hidden. The fixed width gives the titles the same room in each row.
  ui::View controls =
      ui::Stack(ui::Column(Padlock(90) | FIELD(row, imgLock),
                           ui::Label("", theme::kSmall.Sized(48)) | FIELD(row, txClearAbdChallenge)),
                theme::Button(Str::Challenge, ACTION(row, OnClickChallenge), {.width = 310, .height = 140}) |
                    ui::Plays(theme::Pulse(0.04f)) | FIELD(row, btGet)) |
      ui::Width(310);
  ui::View card = ui::Row(highlight, ui::Label("", theme::kBody.Sized(56).Left()) | ui::Grow | FIELD(row, txTitle),
                          Prize(row), controls) |
                  ui::Gap(20) | ui::Padding(40, 0, 30, 6) | ui::Grow | ui::FillY |
                  ui::Background(theme::PaintCard, kWhite);
  return ui::Row(Rung(row), card) | ui::Gap(16) | ui::Size(kRowWidth, PopupBoxEventQuiz::kRowHeight);
}

ui::View LevelList(UIEventQuizScrollView& list) {
  // InitList looks up UIEventQuizContent on each cell, so whatever is made here must carry that
  // component.
  list.m_element = [] { return ui::Make<UIEventQuizContent>(LevelRow); };
  // ScrollMove reads the gap and padding from this column, so changing them here moves its target
  // too. The gap must stay the one that Rung adds to its height.
  return ui::Scroll(ui::Column() | ui::Gap(kRowGap) | ui::Padding(0, kRowGap) | ui::Name("rectScrollContent")) |
         FIELD(list, m_scrollRect);
}

ui::View Ladder(PopupBoxEventQuiz& ladder) {
  // At 250 for a row and its gap, a height of 1440 shows between five and six rows, enough for the
  // four that ScrollMove keeps above the next level and that level itself.
  return ui::Column(EventBanner("Quiz/Library", 400, Actor("Mascot/Brindlow_Happy", 320, -440),
                                Speech(Str::LadderCheer, 700) | ui::At(150, 30)),
                    theme::Well(ui::Make<UIEventQuizScrollView>(LevelList) | ui::Size(kRowWidth, 1440) |
                                FIELD(ladder, uiEventQuizScroll)) |
                        ui::Padding(24, 0)) |
         ui::Gap(theme::kGap) | ui::Plays(theme::FadeIn());
}

ui::View Rule(Sprite picture, StringId words) {
  return ui::Row(ui::Icon(picture, 110), theme::Note(words, theme::kBody.Sized(50).Left()) | ui::Grow) | ui::Gap(28) |
         ui::Padding(30, 0, 30, 10) | ui::Size(kSheetInnerWidth, 160) | ui::Background(theme::PaintCard, kWhite);
}

ui::View Intro(PopupBoxEventQuiz& ladder) {
  // Shows the same constant that OnClickPlay takes, so the price on the button is the price paid.
  ui::View price = ui::Row(theme::Note(Str::Start, theme::kOutlined.Sized(80)), ui::Icon("Item/Coin", 100),
                           ui::Label(Format("{0}", kQuizEntryFee), theme::kOutlined.Sized(80))) |
                   ui::Gap(24);
  return ui::Column(
             EventBanner("Quiz/BookStairs", 1080, Actor("Mascot/Brindlow", 380, -430),
                         ui::Stack(theme::Rays(460), theme::Sparkles({380, 300}),
                                   ui::Icon("Icon/trophy", 240) | ui::Plays(theme::Bob(8))) |
                             ui::At(400, 350)),
             ui::Column(Rule("Icon/light-bulb", Str::LadderRuleClimb), Rule("Icon/wrapped-gift", Str::LadderRuleReward),
                        Rule("Icon/red-heart", Str::LadderRuleContinue)) |
                 ui::Gap(18),
             theme::ButtonWith(std::move(price), ACTION(ladder, OnClickPlay), {.width = 720, .height = 200})) |
         ui::Gap(theme::kGap + 6);
}

}  // namespace

ui::View QuizLadderView(PopupBoxEventQuiz& ladder) {
  using namespace theme;
  // Must be filled before Start hands the colours to the list, which can't work with none. They go
  // from the foot up, three levels to most colours, and a sixteenth level would be green again.
  ladder.colorLevels = {kGreen, kGreen,  kGreen,  kTeal,   kTeal, kTeal, kBlue, kBlue,
                        kBlue,  kPurple, kPurple, kPurple, kPink, kRed,  kGold};
  // The ladder starts hidden; ShowLadder, called from Start, then sets both parts by whether a run
  // is going.
  return Sheet({.title = Str::NewYearQuiz, .close = ACTION(ladder, OnClickClose), .ribbon = kPurple},
               ui::Row(ui::Icon("Icon/crown", 96),
                       ui::Label("", kLabel.Sized(62).Left()) | ui::Grow | FIELD(ladder, txBaseRecord),
                       LiveCounterView(EItemClass::MiniGameCoin, -1, {}, 300) | ui::Name("uITopGroupGetReward")) |
                   ui::Gap(20) | ui::Width(kSheetInnerWidth),
               Intro(ladder) | FIELD(ladder, objIntro), Ladder(ladder) | ui::Hidden | FIELD(ladder, objContent));
}

}  // namespace zorvane
