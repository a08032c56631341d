/*
 * Builds the widgets of the log-in rewards in two parts: the sheet, whose sideways scroll holds an
 * empty row, and a single day card. FIELD ties a widget to a Ref of the component and ACTION ties
 * a button to one of its methods, so the card's texts and picture are blank here and wait for the
 * component.
 */
#include "events/common/event_widgets.h"
#include "events/tie_in/log_in_rewards.h"
#include "foundation/theme/theme.h"
#include "strings/common.h"
#include "strings/tie_in.h"

namespace zorvane {
namespace {

constexpr float kCardGap = 20;
// Card and gap add up to one pitch: 320 - 20 leaves a card 300 wide. A new gap changes the card's
// width and keeps the pitch.
constexpr Vec2 kCardSize{kLogInCardPitch - kCardGap, 760};

// It hides the buttons. Taps go through to them, and they tell why the card cannot be taken.
ui::View Cover(Color color, ui::View sign) {
  // Big enough for both buttons: two of 136 with the column's gap of 18 take 290 of the 330, and
  // their width of 256 fits in 272.
  return ui::Stack(std::move(sign)) | ui::Size(272, 330) | ui::Pin(ui::kBottom, 0, 190) | ui::Background({color, 36});
}

ui::View DayCard(EventZimzamRewardGroup& card) {
  constexpr float kButtonWidth = 256;
  constexpr float kButtonHeight = 136;
  return ui::Column(
             ui::Stack(ui::Label("", theme::kOutlined.Sized(52)) | FIELD(card, txDay)) | ui::Size(kButtonWidth, 84) |
                 ui::Background({theme::kPink, kRound}),
             ui::Stack(theme::Glow(290, theme::kGold.WithAlpha(0.6f)), ui::Icon({}, 190) | FIELD(card, imgReward)),
             ui::Label("", theme::kHeading) | FIELD(card, txRewardCount),
             theme::Button(Str::Claim, ACTION(card, OnClickGet), {.width = kButtonWidth, .height = kButtonHeight}),
             theme::Button("x2", ACTION(card, OnClickGetAds),
                           {theme::kPurple, kButtonWidth, kButtonHeight, theme::kAdIcon}),
             Cover(Rgb(0xDDF3CC), theme::CheckMark(170) | ui::Plays(theme::PopIn())) | FIELD(card, objDone),
             Cover(Rgb(0xE6E0F2), Padlock(140)) | FIELD(card, objLockGroup)) |
         ui::Gap(18) | ui::Size(kCardSize.x, kCardSize.y) | ui::Background(theme::PaintCard, kWhite);
}

}  // namespace

ui::View LogInCardView() { return ui::Make<EventZimzamRewardGroup>(DayCard); }

ui::View LogInRewardsView(PopupBoxEventZimzamOpenReward& popup) {
  // The scroll is exactly one card high, and the popup gets both the row and the scroll around it.
  return theme::Sheet({.title = Str::LogInTitle, .close = ACTION(popup, OnClickClose), .ribbon = theme::kOrange},
                      EventBanner("TieIn/Van", 700, Actor("TieIn/Zimzam_Happy", 440, -400),
                                  Speech(Str::LogInGreeting, 700) | ui::At(190, 200)),
                      theme::Well(ui::ScrollX(ui::Row() | ui::Gap(kCardGap) | FIELD(popup, transContent)) |
                                  ui::Size(kSheetInnerWidth - 48, kCardSize.y) | FIELD(popup, scrollCards)),
                      theme::Note(Str::LogInRule),
                      theme::Button(Str::LogInToArcade, ACTION(popup, OnClickMoveGamePack),
                                    {.color = theme::kBlue, .width = 760, .icon = "Icon/joystick"}));
}

}  // namespace zorvane
