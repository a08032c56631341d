/*
 * Builds the duel's scoreboard, the watch with its turning marker, the buttons and the guide page.
 * The place, sum and watch helpers serve both the live screen and the guide, so a change to one
 * shows in both. On the live screen the number places start blank and the buttons start hidden;
 * the game code fills and switches them through the bound fields.
 */
#include "foundation/widgets/guide_book.h"
#include "sidegames/frame/side_game_view.h"
#include "sidegames/games/stopwatch_game.h"
#include "strings/side_games.h"

namespace zorvane {
namespace {

using Duel = PopupBoxLuloStopWatch;

constexpr const char* kStage = "SideGames/StopWatchStage";
constexpr Color kDigitColor = Rgb(0x00FFFF);
// WatchView raises the picture by this amount, which puts the dial's middle at the view's own
// origin, the point the marker turns about.
constexpr float kDialDrop = 70;  // of the dial's middle below that of the watch's picture

ui::View PlaceView(const char* number, float width, Color color) {
  const Clip land = Clip("Land").Scale({{0, 2.4}, {0.25, 1, Ease::OutBack}});
  // The clip is attached but not started, because Reveal plays it when a number arrives. The box
  // has a fixed size, so the line does not shift as its places fill.
  return ui::Stack(ui::Label(number, theme::kLabel.Sized(140).Colored(color)) | ui::HasClip(land)) |
         ui::Size(width, 180) | ui::Background({theme::kInk, 40});
}

ui::View SumView(ui::View first, ui::View second, ui::View product) {
  const auto sign = [](const char* text) { return theme::Heading(text, theme::kOutlined.Sized(110)); };
  return ui::Row(first, sign("×"), second, sign("="), product) | ui::Gap(36);
}

// Play scripts tell the two lines' parts apart by `whose`: txMyNum1, imgOtherProfile.
void NameParts(const DuelLine& line, const char* whose) {
  line.imgProfile->GetNode().AddName(Format("img{0}Profile", whose));
  line.txNum1->GetNode().AddName(Format("tx{0}Num1", whose));
  line.txNum2->GetNode().AddName(Format("tx{0}Num2", whose));
  line.txResult->GetNode().AddName(Format("tx{0}Result", whose));
}

ui::View LineView(DuelLine& line, const char* whose, StringId name, Color color, Color digits) {
  ui::View portrait = ui::Stack(ui::Icon({}, 190) | FIELD(line, imgProfile), theme::Tag(name) | ui::Pin(ui::kBottom));
  ui::View sum =
      SumView(PlaceView("", 190, digits) | FIELD(line, txNum1), PlaceView("", 190, digits) | FIELD(line, txNum2),
              PlaceView("", 270, theme::kGold) | FIELD(line, txResult));
  // Must follow the two views above, since it goes through the fields that they bind.
  NameParts(line, whose);
  return ui::Row(portrait, sum) | ui::Gap(70) | ui::Size(1380, 270) |
         ui::Background({.color = color, .radius = 70, .outline = theme::kOutline, .outlineColor = theme::kInk});
}

ui::View ScoreboardView(Duel& duel) {
  return ui::Column(
             ui::Make<DuelLine>(LineView, "Other", Str::StopWatchRival, theme::kRed, kWhite) | FIELD(duel, rival),
             ui::Make<DuelLine>(LineView, "My", Str::StopWatchYou, theme::kBlue, kDigitColor) | FIELD(duel, player)) |
         ui::Gap(24) | ui::With(theme::Starburst("VS", theme::kGold, 150) | ui::Pin(ui::kLeft, 0, 0) | ui::Rotate(10));
}

// The digits keep to the left, so that the quick ones do not shake the slow ones.
ui::View DigitsView(std::string text) {
  return ui::Label(std::move(text), theme::kLabel.Sized(140).Colored(kWhite).Left()) | ui::Size(620, 200) |
         ui::At(16, 0);
}

// The hand and clock default to empty views, so the guide can draw a watch with digits alone.
ui::View WatchView(ui::View digits, ui::View hand = {}, ui::View clock = {}) {
  return ui::Stack(ui::Picture("SideGames/StopWatch", 1000, 1140) | ui::At(0, kDialDrop), hand, digits, clock);
}

ui::View StageView(Duel& duel) {
  // The marker sits 385 above the middle of a stack that is bound as objHand. Rotating that stack
  // carries the marker around the dial, so at -90 degrees it is on the right.
  ui::View marker =
      ui::Plate({.color = theme::kRed, .radius = kRound, .outline = theme::kOutline, .outlineColor = theme::kInk}) |
      ui::Size(56) | ui::At(0, 385);
  // A brief squash, as if the watch's button were pressed; the game plays it through animWatch at
  // each start and stop.
  const Clip click = Clip("Click").ScaleY({{0, 1}, {0.05, 0.95}, {0.2, 1, Ease::OutBack}});
  return ui::Stack(
      WatchView(DigitsView("") | FIELD(duel, txTimer), ui::Stack(marker) | FIELD(duel, objHand),
                theme::Tag("", theme::kTrack, "Item/Clock") | ui::Scale(1.3f) | ui::At(0, 220) | FIELD(duel, txClock)) |
          ui::At(0, -230) | ui::HasClip(click) | FIELD(duel, animWatch),
      Actor("Mascot/Tazzel", 340, {600, -860}));
}

ui::View ButtonsView(Duel& duel) {
  ui::View arrow = theme::Symbol(theme::Sign::Right, 170, theme::kGold) | ui::Float | ui::At(-580, 0) |
                   ui::Plays(theme::Drift(20, 0.7f));
  // The two buttons share one place and SetTimerOn shows one at a time. All three parts start
  // hidden, so nothing can be tapped until FirstInit calls it.
  return ui::Stack(
      TimingButton(Str::SideGameGo, ACTION(duel, OnClickTimerStart), theme::kGreen) | ui::Hidden |
          FIELD(duel, objStart),
      TimingButton(Str::SideGameStop, ACTION(duel, OnClickTimerStop), theme::kRed) | ui::Hidden | FIELD(duel, objStop),
      std::move(arrow) | ui::Hidden | FIELD(duel, objArrow));
}

ui::View GuidePicture() {
  // Takes a fixed reading and formats it with the same Text call as the running game, so the
  // guide's digits look like the real ones.
  const auto stop = [](const WatchReading& reading, float x) {
    return WatchView(DigitsView(reading.Text())) | ui::Scale(0.48f) | ui::At(x, 110);
  };
  const auto arrow = [](float x) {
    return theme::Symbol(theme::Sign::Down, 100, kDigitColor) | ui::At(x, -120) | ui::Plays(theme::Bob(14, 0.9f));
  };
  ui::View sum =
      SumView(PlaceView("7", 190, kDigitColor), PlaceView("8", 190, kDigitColor), PlaceView("56", 270, theme::kGold));
  return ui::Stack(GuideBackdrop(kStage, -100), stop({0, 1, 4, 7}, -270), stop({0, 3, 2, 8}, 270), arrow(-200),
                   arrow(200), std::move(sum) | ui::At(0, -310));
}

}  // namespace

// Only the stage, status and controls are bound to the duel's fields. The guide picture is built
// without the duel, so play does not alter it.
ui::View StopWatchGameView(Duel& duel) {
  ui::View view = SideGameView(duel, {.title = Str::SideGameStopWatch,
                                      .color = theme::kPink,
                                      .introClip = "LuloShop_StopWatch_Play",
                                      .backdrop = StageBackdrop(kStage),
                                      .stage = StageView(duel),
                                      .status = ScoreboardView(duel),
                                      .controls = ButtonsView(duel),
                                      .guidePicture = GuidePicture(),
                                      .guideHeading = Str::StopWatchGameHeading,
                                      .guideText = Str::StopWatchGameText});
  duel.imgSuccessDone->AddName("SuccessGroup");
  return view;
}

}  // namespace zorvane
