/*
 * Builds the scene as one tree of views and binds its nodes to the fields of RSPManager, which
 * fills, shows and plays them later. RspView stacks the parts, from the pond at the back to the
 * ready screen in front. Shared constants keep the rings, the fists and the dealt hands on
 * matching spots. The shake clip drives the game as well as the picture, since its events sound
 * the ticks and open the answer window.
 */
#include "arcade/frame/effects.h"
#include "arcade/frame/first_guide.h"
#include "arcade/frame/play_widgets.h"
#include "arcade/rsp/rsp_guide.h"
#include "arcade/rsp/rsp_manager.h"
#include "foundation/theme/theme.h"
#include "strings/arcade.h"
#include "strings/common.h"
#include "strings/rsp.h"

namespace zorvane {
namespace {

constexpr int kOpponents = 5;
constexpr float kOpponentFeetY = 230;
constexpr float kRingX = 390;
constexpr float kRingY = -210;
constexpr float kHandSize = 430;
constexpr float kBandHeight = 420;
constexpr float kBeat = 0.3f;  // the fists shake three times
constexpr float kReveal = 3 * kBeat;

// --- The stage ---

ui::View Opponent(RSPManager& game) {
  const auto frog = [&](int i) {
    const Clip hopIn = Clip("HopIn").Y({{0, 900}, {0.5, 0, Ease::OutBounce}});
    return ui::Picture(Format("Rsp/Frog{0}", i + 1), 620, 686) | ui::Plays(hopIn) | ITEM(game, roundNPCImages, i) |
           ui::Name("imgNPC");
  };
  // GameWinAndWait and LoseTurn play these two clips by name, so a new name must be changed there
  // too. Each clip ends in the pose it began with, which leaves the frog at rest.
  const Clip flinch = Clip("Flinch")
                          .ScaleY({{0, 1}, {0.08, 0.84}, {0.4, 1, Ease::OutBack}})
                          .Rotation({{0, 0}, {0.1, 7}, {0.25, -5}, {0.4, 0}});
  const Clip gloat =
      Clip("Gloat").Y({{0, 0}, {0.2, 130, Ease::Out}, {0.4, 0, Ease::In}, {0.6, 130, Ease::Out}, {0.8, 0, Ease::In}});
  // Breathing, the two reactions and the bobbing sit on three nested nodes, so that no motion
  // overwrites another. The pivot at the bottom keeps the feet in place while the body stretches.
  ui::View body = ui::Stack(ui::Repeat(kOpponents, frog)) | ui::Pivot(ui::kBottom) | ui::Plays(theme::Breathe(1.4f));
  return ui::Stack(ui::Picture("Rsp/LilyPad", 900, 300) | ui::At(0, 20), ui::Stack(body) | ui::Origin(ui::kBottom) |
                                                                             ui::HasClip(flinch) | ui::HasClip(gloat) |
                                                                             FIELD(game, animOpponent)) |
         ui::At(0, kOpponentFeetY) | ui::Plays(theme::Bob(6, 3));
}

ui::View Hud(RSPManager& game) {
  return ui::Row(ui::Stack(ui::Label("", theme::kOutlined) | FIELD(game, txRound)) | ui::Size(380, 124) |
                     ui::Background(InkOutlined(theme::kTeal)),
                 ui::Stack(ui::Label("", theme::kLabel.Sized(110)) | FIELD(game, txTotalScore)) | ui::Grow |
                     ui::Height(170) | ui::Background(InkOutlined(theme::kCream, 70)),
                 theme::Pill("Icon/sports-medal", "0", {}, 380) | FIELD(game, txWinCount)) |
         ui::Gap(theme::kGap) | ui::FillX | ui::Anchor(ui::kTop) | ui::Margin(theme::kMargin);
}

ui::View Rings() {
  const auto ring = [](Sprite picture, StringId owner, Color color, float x) {
    ui::View label = ui::Stack(ui::Label(Localize(owner), theme::kOutlined)) | ui::Size(380, 104) |
                     ui::Background(InkOutlined(color));
    return ui::Picture(picture, 640, 660) | ui::At(x, kRingY - 10) |
           ui::With(std::move(label) | ui::Pin(ui::kBottom, 0, 30));
  };
  return ui::Stack(ring("Rsp/FrogRing", Str::RspOpponentName, theme::kTeal, -kRingX),
                   ring("Rsp/PlayerRing", Str::ArcadeYou, theme::kOrange, kRingX),
                   theme::Starburst("VS", theme::kRed, 220) | ui::At(0, kRingY) | ui::Plays(theme::Pulse()));
}

Clip ShakeAndReveal() {
  Clip clip("Shake");
  // The track names are node names: "fists" and "dealt" are set in Hands and must match.
  clip.On("fists")
      .Y({{0, 0},
          {0.5 * kBeat, 90},
          {kBeat, -20},
          {1.5 * kBeat, 90},
          {2 * kBeat, -20},
          {2.5 * kBeat, 110},
          {kReveal, 0}})
      .Alpha({{0, 1}, {kReveal, 0, Ease::Step}});
  // Both alphas switch in one step at the reveal, so the dealt hands replace the fists without a
  // fade and stay unseen until then.
  clip.On("dealt").Alpha({{0, 0}, {kReveal, 1, Ease::Step}});
  for (const char* hand : {"imgEnemyHand", "imgPlayerHand"}) {
    clip.On(hand).Scale({{kReveal, 1.3}, {kReveal + 0.18, 1, Ease::Out}});
  }
  // Two ticks mark the first two beats. The end event comes at the reveal and not at the end of
  // the clip, so the answer window opens while the hands are still shrinking to size, which takes
  // another 0.18 s.
  return clip.Event(kBeat, "OnHandShake").Event(2 * kBeat, "OnHandShake").Event(kReveal, "OnAnimEnd");
}

ui::View Hand(bool isEnemy) {
  // Rock is the fist of the shake; in the dealt pair it is a placeholder until OnChangeImage sets
  // the drawn hand.
  ui::View hand = ui::Icon(HandPicture(isEnemy, RSPHand::Rock), kHandSize) | ui::At(isEnemy ? -kRingX : kRingX, 20);
  return isEnemy ? std::move(hand) | ui::FlipX : std::move(hand);
}

ui::View Hands(RSPManager& game) {
  ui::View dealt = ui::Make<RSPHandsGroup>([](RSPHandsGroup& hands) {
    return ui::Stack(Hand(true) | FIELD(hands, imgEnemyHand), Hand(false) | FIELD(hands, imgPlayerHand));
  });
  // Two pairs lie on the same spots, so OnRSPCreate can set the dealt pair before the shake
  // without giving it away: the fists are what is seen.
  return ui::Stack(ui::Stack(Hand(true), Hand(false)) | ui::Name("fists"),
                   std::move(dealt) | ui::Name("dealt") | FIELD(game, rspHandsGroup)) |
         ui::At(0, kRingY) | ui::HasClip(ShakeAndReveal()) | ui::OnEvent(ACTION(game, OnHandShake)) |
         ui::Has<AnimEndEvent> | FIELD(game, objPlay) | FIELD(game, animPlay) | ui::Hidden;
}

ui::View Controls(RSPManager& game) {
  ui::View gauge = ui::Stack(theme::Bar(theme::kGreen, 80) | ui::Width(1300) | ui::At(30, 0) | FIELD(game, imgGauge),
                             ui::Icon("Item/Clock", 150) | ui::At(-630, 0));
  // AnswerButtonView comes without a handler, so the presses are bound here; Update ties the arrow
  // keys to the same two buttons.
  ui::View buttons = theme::ButtonRow(
      AnswerButtonView(ERSPResult::Win, 720) | ui::OnPress(ACTION(game, OnClickWin)) | FIELD(game, btWin),
      AnswerButtonView(ERSPResult::Lose, 720) | ui::OnPress(ACTION(game, OnClickLose)) | FIELD(game, btLose));
  ui::View hint = ui::Row(ui::Label(Localize(Str::RspDrawHint), theme::kTagText.Sized(58)), BothKeysView(84)) |
                  ui::Gap(24) | ui::Padding(50, 14) | ui::Background({theme::kInk.WithAlpha(0.85f), kRound});
  return ui::Stack(std::move(gauge) | ui::At(0, -640), std::move(buttons) | ui::At(0, -870),
                   std::move(hint) | ui::At(0, -1100) | FIELD(game, objDrawGuideGroup));
}

// --- What comes and goes over it ---

// Pops up and stays for that long in all.
Clip Pass(float seconds) {
  // Pass(0.7) is fully opaque from 0.06 to 0.58 s. The time must be above 0.18 s, or the fade-out
  // would start before the fade-in is done.
  return Clip("Pass")
      .Scale({{0, 0.4}, {0.2, 1, Ease::OutBack}})
      .Alpha({{0, 0}, {0.06, 1}, {seconds - 0.12, 1}, {seconds, 0}});
}

ui::View WinDisplay(RSPManager& game) {
  ui::View combo = ui::Stack(theme::Starburst("", theme::kPurple, 280) | FIELD(game, txCombo),
                             ui::Label(Localize(Str::RspCombo), theme::kOutlined.Sized(80)) | ui::At(0, -130));
  // GameWinAndWait waits for this group before it deals again, so its 0.7 s are part of the pace
  // between turns.
  return ui::Stack(theme::StarBurstEffect(620), theme::CheckMark(280) | ui::At(0, -400),
                   ui::Label("", theme::kBigNumber) | FIELD(game, txAddScore),
                   std::move(combo) | ui::At(560, 420) | ui::Rotate(-10) | FIELD(game, comboGroup)) |
         Fleeting(Pass(0.7f)) | ui::At(0, kRingY + 400) | FIELD(game, winGroup);
}

ui::View RoundDisplay(RSPManager& game) {
  return RoundBannerView(FIELD(game, txRoundAnim), "Rsp/Frog1", theme::kTeal) | ui::With(theme::Confetti()) |
         ui::At(0, kRingY) | FIELD(game, roundGroup);
}

ui::View SecondChanceDisplay(RSPManager& game) {
  ui::View words = ui::Row(ui::Icon("Icon/mending-heart", 240) | ui::Plays(theme::Shake()),
                           ui::Label(Localize(Str::RspSecondChance), theme::kOutlined.Sized(140)));
  // The 1.05 s must stay below kSecondChanceDelay, so that the band is gone when the next hands
  // are dealt.
  return BandView(std::move(words) | ui::Gap(30), theme::kPink, kBandHeight) | ui::At(0, kRingY) |
         Fleeting(Pass(1.05f)) | FIELD(game, objBonusFailGroup);
}

// It leaves the hands in view, so that the player sees the mistake.
ui::View LossDisplay(RSPManager& game) {
  ui::View words =
      ui::Column(ui::Label(Localize(Str::RspGameOver), theme::kOutlined.Sized(180)),
                 ui::Label(Localize(Str::RspTimeUp), theme::kBigNumber.Sized(100)) | FIELD(game, txTimeout));
  // Unlike the passing displays, this one has no end of its own: it stays until the callback given
  // to OpenResult hides it. The band lies at the height of the answer buttons, clear of the hands
  // at kRingY.
  return ui::Stack(
             ui::Plate({theme::kShadow}) | ui::Fill | ui::Plays(theme::FadeIn()),
             theme::Symbol(theme::Sign::Cross, 320, theme::kAlert) | ui::At(0, kRingY) | ui::Plays(theme::PopIn()),
             BandView(std::move(words), theme::kRed, kBandHeight) | ui::At(0, -860) |
                 ui::Plays(theme::SlideIn(-1600, 0, 0.3f))) |
         ui::Fill | ui::Hidden | FIELD(game, loseGroup);
}

// Rock, scissors, paper and rock again, each pointing at the hand that it beats.
ui::View PeckingOrder() {
  ui::Views row;
  // The enum order is the pecking order, so each arrow leads from a hand to the one it beats; the
  // Rock added after the loop closes the circle.
  for (const RSPHand hand : {RSPHand::Rock, RSPHand::Scissors, RSPHand::Paper}) {
    row.Add(ui::Icon(HandPicture(false, hand), 210) | ui::Plays(theme::Bob(10, 1.2f, 0.25f * ToInt(hand))));
    row.Add(theme::Symbol(theme::Sign::Right, 80, theme::kGreen));
  }
  return theme::Well(ui::Row(row, ui::Icon(HandPicture(false, RSPHand::Rock), 210)) | ui::Gap(16)) | ui::Padding(36);
}

// A tap anywhere on it starts the game.
ui::View ReadyScreen(RSPManager& game) {
  ui::View screen =
      theme::Panel(theme::Heading(Str::RspQuestion, theme::kHeading.Sized(84)), PeckingOrder(),
                   theme::Note(Str::RspGuideCombo, theme::kBody.Sized(60)),
                   ui::Row(theme::Note(Str::RspDrawHint, theme::kLabel.Sized(60)), BothKeysView(84)) | ui::Gap(24),
                   theme::Button(Str::Start, ACTION(game, OnClickStart), {.width = 700, .height = 220})) |
      ui::Gap(48) | ui::Size(1540, 1290) | ui::Padding(70, 130, 70, 80) | ui::At(0, -525) |
      ui::With(theme::Ribbon(Str::GameTreeFrogRsp, theme::kTeal) | ui::Pin(ui::kTop)) |
      ui::Plays(theme::SlideIn(0, -900)) | ui::OnClick(ACTION(game, OnClickStart)) | ui::Hidden |
      FIELD(game, StartGuideGroup);
  // The whole panel is clickable through OnClick, and this keeps it from showing a press like a
  // button.
  screen->Get<Button>()->showsPress = false;
  return screen;
}

ui::View RspView(RSPManager& game) {
  ui::View speech = theme::Bubble(ui::Label("", theme::kLabel.Sized(60)) | FIELD(game, txNpcInfo)) | ui::At(0, 1110) |
                    ui::Plays(theme::Bob(6));
  ui::View life = ui::Icon(kBonusLifePicture, 150) | ui::At(kRingX + 260, kRingY + 250) |
                  ui::Plays(theme::Pulse(0.12f)) | FIELD(game, LifeGroup);
  ui::View butterfly = ui::Icon("Icon/butterfly", 120) | ui::At(-560, 780) | ui::Plays(theme::Drift(90, 5));
  // The order is the drawing order: later views cover earlier ones, so the passing displays lie
  // over the controls and the ready screen over everything.
  return ui::Stack(ui::Backdrop("Rsp/Pond"), butterfly, Opponent(game), speech, Hud(game), Rings(), Hands(game), life,
                   Controls(game), WinDisplay(game), RoundDisplay(game), SecondChanceDisplay(game), LossDisplay(game),
                   ReadyScreen(game));
}

}  // namespace

void RegisterRspGame() {
  RegisterScene(ESceneType::TreeFrogRSP, [](Node& root) { root.Add(ui::ScreenCanvas(ui::Make<RSPManager>(RspView))); });
  // The guide is registered under the same pack type that RSPManager gives to ArcadeGame.
  RegisterFirstGuide<PopupBoxRSPFirstGuide>(EGamePackType::TreeFrogRSP, RspGuidePages);
}

}  // namespace zorvane
