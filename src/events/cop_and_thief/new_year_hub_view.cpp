/*
 * Lays out the festival menu: a greeting banner, two wide posters with countdowns, and a row of
 * three tiles. Posters and tiles are both buttons, and each carries a command that calls a method
 * of the hub. The posters' countdown tags are built empty and tied to the hub's two text fields,
 * which its Start writes to without a test, so both must be bound.
 */
#include "events/common/event_widgets.h"
#include "events/cop_and_thief/new_year_hub.h"
#include "foundation/theme/theme.h"
#include "strings/event_popups.h"

namespace zorvane {
namespace {

// A wide picture that is a button.
ui::View Poster(Sprite picture, StringId name, Sprite figure, ui::View countdown, const ui::Command& command) {
  // The words, 700 wide, sit between the figure at -440 and the arrow at 530. The command is put
  // on the whole banner, so a tap anywhere on the picture counts. The countdown is handed in ready
  // made because each poster's tag belongs to a different field of the hub.
  return EventBanner(picture, 400, Actor(figure, 320, -440),
                     ui::Column(ui::Label(Localize(name), theme::kOutlined.Sized(80)), countdown) | ui::Gap(16) |
                         ui::Width(700) | ui::At(70, 30),
                     theme::Symbol(theme::Sign::Right, 110) | ui::At(530, 0) | ui::Plays(theme::Drift(12, 1.4f))) |
         theme::Clickable(command);
}

// Three tiles of 402 with two gaps of 30 come to 1266, just within the sheet's 1268. A fourth tile
// or a wider gap would need a smaller width here.
ui::View Tile(Sprite picture, StringId name, Color color, const ui::Command& command) {
  return theme::ButtonWith(
      ui::Column(ui::Icon(picture, 220), ui::Label(Localize(name), theme::kOutlined.Sized(48))) | ui::Gap(10), command,
      {.color = color, .width = 402, .height = 420});
}

}  // namespace

ui::View NewYearHubView(PopupBoxEventNewYearMain& hub) {
  return theme::Sheet(
      {.title = Str::NewYearTitle, .close = ACTION(hub, OnClickClose), .confetti = true},
      EventBanner("Events/Fireworks", 620, theme::Sparkles({1100, 500}), Actor("Mascot/Lulo_Happy", 260, -440),
                  Actor("Mascot/Tazzel_Happy", 270, 450, 0.5f),
                  ui::Label(Localize(Str::NewYearGreeting), theme::kTitle.Colored(theme::kGold)) | ui::Width(1100) |
                      ui::At(0, 190)),
      Poster("Events/Hideout", Str::FindEventTitle, "Mascot/Wembel_Happy",
             CountdownView() | FIELD(hub, txWembelRemainTime), ACTION(hub, OnClickWembelFind)),
      Poster("Events/Chase", Str::ChaseTitle, "Events/Cop", CountdownView() | FIELD(hub, txPoliceRemainTime),
             ACTION(hub, OnClickPoliceThief)),
      ui::Row(Tile("Mascot/Brindlow", Str::NewYearQuiz, theme::kPurple, ACTION(hub, OnClickQuiz)),
              Tile("Icon/world-map", Str::NewYearChapter, theme::kTeal, ACTION(hub, OnClickCatchWembel12)),
              Tile("Item/Stamp", Str::NewYearStamps, theme::kOrange, ACTION(hub, OnClickStamp))) |
          ui::Gap(30));
}

}  // namespace zorvane
