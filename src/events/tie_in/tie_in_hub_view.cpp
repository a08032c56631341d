/*
 * Draws the hub as one sheet: a moving banner, a note and a grid of tiles in three columns. Each
 * tile joins a picture and a name to one of the hub's click methods. The red dot is the one widget
 * handed back to the hub, which switches it on and off.
 */
#include "events/common/event_widgets.h"
#include "events/tie_in/tie_in_hub.h"
#include "foundation/theme/theme.h"
#include "strings/event_popups.h"
#include "strings/tie_in.h"

namespace zorvane {
namespace {

// `place` serves only to shift the bobbing: 0.23 * place gives 0 for the first tile and 1.15 for
// the sixth, so that they do not move in step. It is written by hand and follows the order in the
// grid.
ui::View Tile(Sprite picture, StringId name, Color color, const ui::Command& command, int place) {
  ui::View face = ui::Column(ui::Stack(theme::Glow(330, kWhite.WithAlpha(0.7f)),
                                       ui::Icon(picture, 220) | ui::Plays(theme::Bob(6, 2.4f, 0.23f * place))),
                             theme::Note(name, theme::kOutlined.Sized(50).Wrapped()) | ui::Size(340, 124)) |
                  ui::Gap(4);
  return theme::ButtonWith(std::move(face), command, {.color = color, .width = 402, .height = 440});
}

}  // namespace

ui::View TieInHubView(PopupBoxEventZimzam& hub) {
  using namespace theme;
  // The dot starts hidden, so that it does not flash up before the hub has first asked whether a
  // reward waits.
  return Sheet(
      {.title = Str::TieInTitle, .close = ACTION(hub, OnClickClose), .ribbon = kPink, .confetti = true},
      EventBanner("TieIn/Stage", 900, Sparkles({1100, 600}), Actor("Mascot/Lulo_Happy", 270, -440, 0.3f),
                  Actor("Mascot/Wembel_Happy", 300, 440, 0.6f),
                  ui::Icon("TieIn/Zimzam", 560) | ui::Pivot(ui::kBottom) | ui::At(0, -90) | ui::Plays(Sway(4, 1.6f)),
                  Note(Str::TieInName, kBigNumber) | ui::At(0, 290) | ui::Plays(Pulse(0.04f, 0.8f))),
      Note(Str::TieInPitch) | ui::Name("txChallenge"),
      ui::Grid(3,
               Tile("Icon/wrapped-gift", Str::LogInTitle, kOrange, ACTION(hub, OnClickOpenReward), 0) |
                   ui::With(RedDot() | ui::Hidden | FIELD(hub, objGiftWaiting)),
               Tile("Icon/stopwatch", Str::SpeedQuizTitle, kPurple, ACTION(hub, OnClickQuiz), 1),
               Tile("Icon/camera-with-flash", Str::EntryCardTitle, kPink, ACTION(hub, OnClickGetGoods), 2),
               Tile("Icon/circus-tent", Str::TieInFairAndTour, kGreen, ACTION(hub, OnClickPreview), 3),
               Tile("Events/Cop", Str::ChaseTitle, kBlue, ACTION(hub, OnClickNewYear), 4),
               Tile("Icon/world-map", Str::TieInChapter, kTeal, ACTION(hub, OnClickGoChapter), 5)) |
          ui::Gap(30));
}

}  // namespace zorvane
