/*
 * Builds the button rails at the lobby's left and right edges, along with the mail and mission
 * buttons. Buttons that only open a popup are described by PopupButton rows, which ButtonView
 * turns into views whose command comes from Opens. The mission button calls a handler of the lobby
 * instead, and so is built by hand. The buttons that the lobby must reach later are bound to its
 * fields where they are placed.
 */
#include "lobby/lobby_buttons.h"

#include "engine/ui/scroll_view.h"
#include "foundation/theme/theme.h"
#include "lobby/badges/notify_object.h"
#include "lobby/lobby_manager.h"
#include "lobby/lobby_slots.h"
#include "strings/lobby_screens.h"

namespace zorvane {
namespace {

using Type = PopupBoxType;
using Badge = ENotifyType;
using enum PopupCanvasType;
using theme::kBlue, theme::kGreen, theme::kOrange, theme::kPink, theme::kPurple, theme::kTeal;

// Both rails hang from this height below the top bar. The right one starts 20 higher, which puts
// it 40 below the bar.
constexpr float kRailTop = kLobbyTopBarHeight + 60;
constexpr float kEventSize = 156;
constexpr float kEventGap = 62;
// The strip of events, and the tags along both sides: as wide as the screen's edges let them be, so that no caption
// has to shrink below what can be read.
constexpr float kStripWidth = 244;
constexpr float kRailCaption = 240;
// The arrow under the strip is a finger's width tall.
constexpr float kMoreHeight = 124;

// Rows are filled by position, so the order of the fields matters. The last two may be left out,
// but a row that names a layer must also spell out Badge::None if it has no badge, as the quiz row
// does.
struct PopupButton {
  const char* handler;
  Type popup;
  const char* icon;
  StringId caption;
  Color color;
  Badge badge = Badge::None;
  PopupCanvasType layer = Popup_Bottom;
};

// clang-format off
constexpr PopupButton kAttendance =
    {"OnClickEventAttendance", Type::PopupBoxEventAttendance, "Icon/spiral-calendar", Str::ButtonAttendance, kPink, Badge::Event_Attend};
constexpr PopupButton kSeasonPass =
    {"OnClickFOPass", Type::PopupBoxEventPass, "Icon/crown", Str::ButtonSeasonPass, kOrange, Badge::Event_SeasonPass};
constexpr PopupButton kVoltPass =
    {"OnClickCatchThePass", Type::PopupBoxEventCatchThePass, "Item/Volt", Str::ButtonVoltPass, kPurple, Badge::Event_VoltPass};
constexpr PopupButton kMail =
    {"OnClickMail", Type::PopupBoxMail, "Icon/love-letter", Str::ButtonMail, kTeal, Badge::Mail};
// Kept out of kEvents because EventStrip binds this button to the lobby's objZimzamEvent, which a
// repeated row could not do.
constexpr PopupButton kTieIn =
    {"OnClickZimzamEvent", Type::PopupBoxPreviewEnter, "Icon/circus-tent", Str::ButtonTieIn, kOrange};

// The strip shows these from top to bottom in this order. Its length is taken from the array, so a
// new row needs no other change here.
constexpr PopupButton kEvents[] = {
    {"OnClickNewYear", Type::PopupBoxEventNewYearMain, "Icon/red-paper-lantern", Str::ButtonNewYear, kOrange, Badge::NewYearEvent},
    {"OnClickTimeGod", Type::PopupBoxEventTimeGod, "Icon/stopwatch", Str::ButtonStopClock, kBlue},
    {"OnClickEventPreview", Type::PopupBoxEventPreview, "Icon/chequered-flag", Str::ButtonRace, kGreen, Badge::Event_WembelRunPreview},
    {"OnClickQuizEvent", Type::PopupBoxEventQuiz, "Icon/graduation-cap", Str::ButtonQuiz, kPurple, Badge::None, Popup_Middle},
    {"OnClickFindWembel", Type::PopupBoxEventFindWembel, "Mascot/Wembel", Str::ButtonFindWembel, kPink},
    {"OnClickDailyMission", Type::PopupBoxEventZimzamDailyMission, "Icon/clipboard", Str::ButtonDailyMissions, kTeal, Badge::None, Popup_Middle},
    {"OnClickZimzamHub", Type::PopupBoxEventZimzam, "Icon/party-popper", Str::ButtonTieInHub, kPurple},
    {"OnClickPreviewMode", Type::PopupBoxPreviewEnter, "Icon/compass", Str::ButtonTryOut, kBlue},
    {"OnClickEventOpen", Type::PopupBoxEventOpen, "Icon/megaphone", Str::ButtonOpening, kGreen},
    {"OnClickGlorp", Type::PopupBoxEventGlorpcake, "Icon/shortcake", Str::ButtonGlorpcake, kPink},
};
// clang-format on

ui::Command Opens(LobbyManager& lobby, const char* handler, Type popup, PopupCanvasType layer = Popup_Bottom) {
  // Popup and layer are captured by value, so the command keeps no reference to the table row it
  // was made from.
  return {handler, &lobby, [popup, layer] { ShowPopup(popup, OnLayer(layer)); }};
}

ui::View ButtonView(LobbyManager& lobby, const PopupButton& row, float size = 170, float captionWidth = kRailCaption) {
  ui::View button = theme::MenuButton(row.icon, row.caption, Opens(lobby, row.handler, row.popup, row.layer), row.color,
                                      size, captionWidth);
  // Rows without a badge get no dot at all, so there is nothing to show or hide on them later.
  if (row.badge != Badge::None) button->Add(BadgeDot(row.badge, 64));
  return button;
}

// Turns the strip on by three buttons, and from its end back to the top.
ui::View MoreButton(ScrollView& strip) {
  // Holds a reference to the scroll view, which therefore has to live as long as the button;
  // EventStrip puts both into one column.
  const auto turn = [&strip] {
    // The tolerance of 1 counts a strip that rests a fraction short of its end as being there. If
    // everything fits and MaxOffset is 0, the test also holds and the strip stays at the top.
    const bool atEnd = strip.Offset() >= strip.MaxOffset() - 1;
    // One step is 3 * (156 + 62) = 654. With a MaxOffset of 1000, clicks lead from 0 to 654, then
    // to 1000, where the step is cut off, and then back to 0.
    strip.GlideTo(atEnd ? 0 : std::min(strip.Offset() + 3 * (kEventSize + kEventGap), strip.MaxOffset()));
  };
  return ui::Stack(theme::Symbol(theme::Sign::Down, 64) | ui::Plays(theme::Bob(5, 1.2f))) | ui::FillX |
         ui::Height(kMoreHeight) | theme::Clickable({"OnClickMoreEvents", &strip, turn});
}

// The last visible button is cut, to show that the strip scrolls.
ui::View EventStrip(LobbyManager& lobby) {
  constexpr float kEventCaption = kStripWidth - 12;
  const auto event = [&](int i) { return ButtonView(lobby, kEvents[i], kEventSize, kEventCaption); };
  ui::View buttons = ui::Column(ui::Repeat(std::size(kEvents), event),
                                ButtonView(lobby, kTieIn, kEventSize, kEventCaption) | FIELD(lobby, objZimzamEvent)) |
                     ui::Gap(kEventGap) | ui::Padding(0, 24, 0, 56);
  ui::View strip = ui::Scroll(std::move(buttons)) | ui::Grow;
  // The strip has to exist before the arrow, which needs its ScrollView to drive.
  ui::View more = MoreButton(*strip->Get<ScrollView>());
  return ui::Column(ui::Label(Localize(Str::ButtonEvents), theme::kOutlined.Sized(48)), strip, more) | ui::Gap(6) |
         ui::Padding(0, 24, 0, 0) | ui::Size(kStripWidth, 940) | ui::Background({theme::kInk.WithAlpha(0.2f), 56});
}

}  // namespace

// The binding to btTazzelMission is made here and not in MissionButton, so a mission button built
// elsewhere does not take over the lobby's reference.
ui::View DailyButtons(LobbyManager& lobby) {
  return ui::Column(ButtonView(lobby, kAttendance), MissionButton(lobby) | FIELD(lobby, btTazzelMission),
                    ButtonView(lobby, kSeasonPass), ButtonView(lobby, kVoltPass)) |
         ui::Gap(80) | ui::Anchor(ui::kTopLeft) | ui::Margin(theme::kMargin, kRailTop, 0, 0);
}

ui::View EventButtons(LobbyManager& lobby) {
  return ui::Column(theme::RoundButton("Ui/Symbol/Settings", Opens(lobby, "OnClickSetting", Type::PopupBoxSetting),
                                       kBlue, 150),
                    EventStrip(lobby)) |
         ui::Gap(44) | ui::Anchor(ui::kTopRight) | ui::Margin(0, kRailTop - 20, 18, 0);
}

// Carries no anchor or margin, so the caller has to place it.
ui::View MailButton(LobbyManager& lobby) { return ButtonView(lobby, kMail, 200); }

ui::View MissionButton(LobbyManager& lobby) {
  return theme::MenuButton("Icon/bullseye", Str::ButtonMissions, ACTION(lobby, OnClickEventTazzelMission), kGreen, 170,
                           kRailCaption) |
         ui::With(BadgeDot(Badge::Event_TazzelMission, 64));
}

}  // namespace zorvane
