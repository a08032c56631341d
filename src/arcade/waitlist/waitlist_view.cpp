/*
 * Builds the waitlist scene and its guide. Intro, play and game over are stacked over one
 * backdrop, and the last two begin hidden, so the intro is what the player sees first. While a
 * view is built, its parts are bound to the manager's fields, which is how the game reaches them
 * later. The intro and the game over sheet each carry a clip with an OnAnimEnd event that marks
 * when their time is up.
 */
#include "arcade/frame/first_guide.h"
#include "arcade/waitlist/waitlist_manager.h"
#include "foundation/theme/theme.h"
#include "strings/arcade.h"
#include "strings/waitlist.h"

namespace zorvane {
namespace {

constexpr int kColumns = 5;
constexpr float kIntroSeconds = 4.2f;
constexpr float kGameOverSeconds = 2.4f;
constexpr Vec2 kDoor{0, 770};
// The order is that of WaitlistMood, and the same index picks the motion in WaitingTazzel and the
// time in HurryPicture. A new mood needs an entry in all three places.
constexpr const char* kMoodPictures[] = {"Waitlist/TazzelCalm", "Waitlist/TazzelImpatient", "Waitlist/TazzelFurious"};
constexpr ShapeStyle kDisplay{.color = theme::kInk, .radius = 56, .outline = 12, .outlineColor = theme::kFrame};
constexpr TextStyle kClockText = theme::kTagText.Sized(110);

ui::View Queue(int stretch, float width) {
  return ui::Picture(Format("Waitlist/Queue{0}", stretch), width, width * 0.52f) | ui::Pivot(ui::kBottom) |
         ui::Plays(theme::Breathe(1.6f, 0.3f * stretch));
}

// --- The intro: Tazzel runs up to the diner and draws the last ticket ---

ui::View Intro(WaitlistManager& game) {
  // The names given to On must match the ui::Name of the parts below. Tazzel runs in with two hops
  // until 1.3, then the ticket rises until 2.0. There the face changes, a higher hop follows and
  // the speech pops up by 2.4, which leaves 1.8 seconds to read it before the event at 4.2.
  Clip story("Intro");
  story.On("tazzel")
      .X({{0.4, -1300}, {1.3, 0, Ease::Out}})
      .Y({{0.4, 0}, {0.6, 90}, {0.8, 0}, {1.0, 70}, {1.2, 0}, {2.0, 0}, {2.15, 110, Ease::Out}, {2.35, 0, Ease::In}});
  story.On("ticket").Y({{1.3, 1500}, {2.0, 0, Ease::Out}}).Rotation({{1.3, 200}, {2.0, 0}}).Alpha({{1.3, 0}, {1.4, 1}});
  // Both faces lie on the same spot, so the two steps must fall at the same moment; otherwise both
  // or neither would show for a while.
  story.On("hopeful").Alpha({{0, 1}, {2.0, 0, Ease::Step}});
  story.On("shocked").Alpha({{0, 0}, {2.0, 1, Ease::Step}});
  story.On("speech").Scale({{2.1, 0}, {2.4, 1, Ease::OutBack}});
  story.Event(kIntroSeconds, "OnAnimEnd");

  ui::View tazzel = ui::Stack(ui::Icon("Mascot/Tazzel_Happy", 760) | ui::Name("hopeful"),
                              ui::Icon("Mascot/Tazzel_Surprised", 760) | ui::Name("shocked"));
  return ui::Stack(theme::Ribbon(Str::GameWaitlist) | ui::At(kDoor + Vec2{0, 330}),
                   ui::Picture("Scenery/lamp", 170, 640) | ui::At(-690, 600), Queue(1, 640) | ui::At(-190, 560),
                   Queue(2, 700) | ui::At(420, 370), Queue(3, 800) | ui::At(-260, 130),
                   ui::Icon("Icon/dog", 220) | ui::At(420, 20) | ui::Plays(theme::Sway()),
                   std::move(tazzel) | ui::At(-170, -830) | ui::Name("tazzel"),
                   TicketView(kWaitlistLastNumber, 420) | ui::At(400, -680) | ui::Rotate(-12) | ui::Name("ticket"),
                   theme::Bubble(theme::Heading(Str::WaitlistIntro)) | ui::At(-110, -320) | ui::Name("speech"),
                   SkipButtonView(game, ACTION(game, OnClickIntroSkip))) |
         ui::Fill | ui::Plays(story) | ui::Has<AnimEndEvent> | FIELD(game, animStartProduction) | FIELD(game, objIntro);
}

// --- The play ---

ui::View WaitingTazzel(WaitlistManager& game) {
  const Clip motions[] = {theme::Sway(4), theme::Bob(14, 0.6f), theme::Shake(12).Loop()};
  const auto mood = [&](int i) {
    return ui::Icon(kMoodPictures[i], 580) | ui::Pivot(ui::kBottom) | ui::Plays(motions[i]) |
           ITEM(game, waitlistTazzelImages, i);
  };
  // The three pictures share one spot and none is hidden here, so showing one mood means hiding
  // the other two.
  return ui::Stack(ui::Repeat(std::size(kMoodPictures), mood)) | ui::At(-520, 700);
}

ui::View CallSign(ui::View number) {
  return ui::Column(ui::Label(Localize(Str::WaitlistNext), theme::kTagText.Sized(62)), number) | ui::Size(380, 380) |
         ui::Background(kDisplay);
}

ui::View CalledNumber(std::string text) {
  return ui::Label(std::move(text), theme::kLabel.Sized(220).Colored(theme::kGold));
}

ui::View Clock(ui::View time) {
  return ui::Row(ui::Icon("Item/Clock", 120), std::move(time) | ui::Width(500)) | ui::Gap(24) |
         ui::Padding(36, 0, 20, 0) | ui::Height(170) | ui::Background(kDisplay);
}

// It lies over the door, so the player can study the board meanwhile.
ui::View Countdown(WaitlistManager& game) {
  return ui::Stack(
             theme::Rays(900), theme::Starburst("", theme::kRed, 560),
             ui::Label("", theme::kOutlined.Sized(330)) | ui::Plays(theme::Bump(0.5f)) | FIELD(game, txStartCount)) |
         ui::At(kDoor) | ui::Hidden | FIELD(game, objStartCountGroup);
}

ui::View Play(WaitlistManager& game) {
  // The index ties a paper to its place in both the grid and waitlistPapers; 25 papers in 5
  // columns make 5 rows.
  const auto paper = [&](int i) { return ui::Make<WaitlistPaper>(WaitlistPaperView) | ITEM(game, waitlistPapers, i); };
  ui::View board = ui::Stack(ui::Picture("Waitlist/Board", 1560, 1580),
                             ui::Grid(kColumns, ui::Repeat(kWaitlistPaperCount, paper)) | ui::Gap(2) | ui::At(0, 12));
  // The order matters: the countdown shares kDoor with the call sign and has to come after it to
  // cover it, and the pause button comes last so that nothing in this stack lies over it.
  return ui::Stack(
             Queue(1, 580) | ui::At(510, 570), WaitingTazzel(game),
             CallSign(CalledNumber("") | ui::Plays(theme::Bump()) | FIELD(game, txNextNumber)) | ui::At(kDoor),
             Clock(ui::Label("", kClockText.Left()) | FIELD(game, txPlayTime)) | ui::Anchor(ui::kTop) | ui::Margin(30),
             std::move(board) | ui::At(0, -390) | ui::Plays(theme::SlideIn(0, -1400)), Countdown(game),
             PauseButtonView(game)) |
         ui::Fill | ui::Hidden | FIELD(game, objPlay);
}

ui::View GameOver(WaitlistManager& game) {
  ui::View feast = ui::Stack(theme::Rays(760), ui::Icon("Mascot/Tazzel_Happy", 500) | ui::Plays(theme::Bob(20, 0.5f)),
                             ui::Icon("Icon/steaming-bowl", 270) | ui::At(-400, -110),
                             ui::Icon("Icon/shortcake", 240) | ui::At(400, -120));
  // The GameOver clip moves nothing; it only times the OnAnimEnd event, 2.4 seconds in. The time
  // and the score start empty and are filled through their fields.
  return theme::Sheet({.title = Str::WaitlistFinish, .width = 1300, .confetti = true}, feast,
                      Clock(ui::Label("", kClockText) | FIELD(game, txGameOverTime)),
                      ui::Label("", theme::kBigNumber) | ui::Plays(theme::PopIn().Delayed(0.3f)) |
                          FIELD(game, txGameOverScore)) |
         ui::Order(2) | ui::Plays(Clip("GameOver").Event(kGameOverSeconds, "OnAnimEnd")) | ui::Has<AnimEndEvent> |
         ui::Hidden | FIELD(game, GameOverGroup);
}

ui::View WaitlistView(WaitlistManager& game) {
  return ui::Stack(ui::Backdrop("Waitlist/Street"), Intro(game), Play(game), GameOver(game));
}

// --- The guide ---

ui::View OrderPicture() {
  // The 1 is the fifth of nine, so it lands in the middle of the 3 by 3 grid, where the hand taps,
  // and it is the number on the sign.
  constexpr int kNumbers[] = {7, 2, 15, 4, 1, 9, 22, 12, 3};
  const auto ticket = [&](int i) { return TicketView(kNumbers[i], 250); };
  return ui::Stack(CallSign(CalledNumber("1")) | ui::Scale(0.8f) | ui::At(-410, 190),
                   ui::Icon("Mascot/Tazzel", 330) | ui::At(-410, -210),
                   ui::Grid(3, ui::Repeat(std::size(kNumbers), ticket)) | ui::Gap(8) | ui::At(170, 0),
                   // On the corner of the ticket, clear of the numbers below and beside it.
                   ui::Stack(TappingHand()) | ui::Scale(0.75f) | ui::At(275, -100));
}

// 38 comes from the upper half, 26 to 50, like every number that replaces a called one.
ui::View RefillPicture() {
  return ui::Stack(TicketView(1, 420) | ui::At(-330, 40), TappingHand() | ui::At(-260, -70),
                   theme::Symbol(theme::Sign::Right, 150, theme::kGreen) | ui::Plays(theme::Drift(16, 1)),
                   ui::Stack(theme::Rays(700), theme::Sparkles({520, 520}), TicketView(38, 420)) | ui::At(330, 40));
}

ui::View HurryPicture() {
  // These repeat the limits of 30 and 60 seconds in MoodAfter, so a change there needs one here.
  // At exactly 30 seconds the mood is still calm; it turns just after.
  constexpr const char* kTimes[] = {"00:00", "00:30", "01:00"};
  const auto mood = [&](int i) {
    return ui::Column(ui::Icon(kMoodPictures[i], 390),
                      theme::Tag(kTimes[i], theme::kInk, "Item/Clock") | ui::Scale(1.3f)) |
           ui::Gap(40);
  };
  return ui::Row(ui::Repeat(std::size(kMoodPictures), mood));
}

ui::Views GuidePages() {
  constexpr Color kCork = Rgb(0xE0A868);
  return ui::Views::Of(GuidePage(OrderPicture(), Str::WaitlistOrderTitle, Str::WaitlistGuideOrder, kCork),
                       GuidePage(RefillPicture(), Str::WaitlistRefillTitle, Str::WaitlistGuideRefill, kCork),
                       GuidePage(HurryPicture(), Str::WaitlistHurryTitle, Str::WaitlistGuideHurry));
}

}  // namespace

// The manager and its view are made when the scene's function runs, not at registration. The
// guide's pages are handed over as a function too.
void RegisterWaitlistGame() {
  RegisterScene(ESceneType::Waitlist,
                [](Node& root) { root.Add(ui::ScreenCanvas(ui::Make<WaitlistManager>(WaitlistView))); });
  RegisterFirstGuide<PopupBoxWaitlistFirstGuide>(EGamePackType::Waitlist, GuidePages);
}

}  // namespace zorvane
