/*
 * Builds the three guide pages of the hand game, for a win, a loss and a draw, along with the
 * answer buttons and key hint they use. Each page is an Example, which asks RightAnswer what the
 * deal calls for and lights up the matching buttons, so the pictures follow the rule itself and
 * hold no answers of their own.
 */
#include "arcade/rsp/rsp_guide.h"

#include "arcade/rsp/rsp_hands_group.h"
#include "foundation/theme/theme.h"
#include "foundation/widgets/guide_book.h"
#include "strings/arcade.h"
#include "strings/rsp.h"

namespace zorvane {
namespace {

constexpr Color kPond = Rgb(0x7FD8EE);
constexpr float kSideX = 290;

ui::View ShownHand(bool isEnemy, RSPHand hand) {
  // The opponent stands on the left and the player on the right, each with its own ring and hand
  // pictures.
  return ui::Stack(ui::Icon(isEnemy ? "Rsp/FrogRing" : "Rsp/PlayerRing", 460),
                   ui::Icon(HandPicture(isEnemy, hand), 290),
                   theme::Tag(isEnemy ? Str::RspOpponentName : Str::ArcadeYou) | ui::At(0, -205)) |
         ui::At(isEnemy ? -kSideX : kSideX, 190);
}

// A deal, with a finger on each button that answers it.
ui::View Example(RSPHand enemy, RSPHand player) {
  // RightAnswer takes the player's hand first, the reverse of this function's own order; swapping
  // them would turn wins into losses.
  const ERSPResult right = RightAnswer(player, enemy);
  const auto button = [&](ERSPResult answer, float x) {
    // A draw is answered with both buttons, so either one counts as pressed. Otherwise the wrong
    // button is dimmed and gets no hand.
    const bool isPressed = right == answer || right == ERSPResult::Draw;
    return ui::Stack(AnswerButtonView(answer, 470) | ui::Alpha(isPressed ? 1 : 0.35f),
                     isPressed ? TappingHand() | ui::At(175, -75) : ui::View()) |
           ui::At(x, -240);
  };
  return ui::Stack(ShownHand(true, enemy), ShownHand(false, player),
                   theme::Starburst("VS", theme::kRed, 150) | ui::At(0, 190), button(ERSPResult::Win, -kSideX),
                   button(ERSPResult::Lose, kSideX),
                   right == ERSPResult::Draw ? BothKeysView(84) | ui::At(30, -390) : ui::View());
}

}  // namespace

ui::Views RspGuidePages() {
  using enum RSPHand;
  // The opponent's hand comes first: Scissors against the player's Rock makes the winning page.
  return ui::Views::Of(GuidePage(Example(Scissors, Rock), Str::RspWin, Str::RspGuideWin, kPond),
                       GuidePage(Example(Scissors, Paper), Str::RspLose, Str::RspGuideLose, kPond),
                       GuidePage(Example(Paper, Paper), Str::RspDraw, Str::RspGuideDraw, kPond));
}

ui::View AnswerButtonView(ERSPResult answer, float width) {
  // Any answer other than Win gets the look of Lose, so Draw has no button of its own.
  const bool isWin = answer == ERSPResult::Win;
  return theme::Button(isWin ? Str::RspWin : Str::RspLose, {},
                       {.color = isWin ? theme::kGreen : theme::kRed,
                        .width = width,
                        .height = width * 0.39f,
                        .icon = isWin ? "Icon/grinning-face-with-smiling-eyes" : "Icon/crying-face"});
}

// Sizes follow the key, so the hint scales as a whole: at 84, the arrows are 42 and the plus 50.4.
// Only the gap, corners and outline stay fixed.
ui::View BothKeysView(float keySize) {
  const auto key = [&](theme::Sign arrow) {
    return ui::Stack(theme::Symbol(arrow, keySize * 0.5f, theme::kInk)) | ui::Size(keySize) |
           ui::Background(
               {.color = kWhite, .radius = 20, .bottom = theme::kWell, .outline = 5, .outlineColor = theme::kInk});
  };
  return ui::Row(key(theme::Sign::Left), theme::Symbol(theme::Sign::Plus, keySize * 0.6f, theme::kGold),
                 key(theme::Sign::Right)) |
         ui::Gap(10);
}

}  // namespace zorvane
