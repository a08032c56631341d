/*
 * Lays out the mission popup and its rows. The texts and pictures that depend on a mission are
 * built empty and bound to fields; the popup's Start and ShowCurrent and the row's InitData fill
 * them. The list is left empty too, and Start adds a MissionRowView for each mission.
 */
#include "events/missions/chapter_missions.h"
#include "foundation/theme/theme.h"
#include "strings/event_popups.h"

namespace zorvane {
namespace {

ui::View MissionRow(UIEventTazzelMissionContent& row, int number) {
  ui::View current =
      ui::Plate({.color = kHighlightedCard, .radius = 44, .outline = 10, .outlineColor = theme::kOrange});
  ui::View searching = ui::Icon("Icon/magnifying-glass-tilted-left", 104) | ui::Pin(ui::kRight, -178, 4) |
                       ui::Plays(theme::Drift(22, 2));
  // The magnifier sits inside the node of imgMissionOn, so it shows just where the mission is the
  // current one and objSearching is on as well.
  return ui::Row(ui::Stack(std::move(current) | ui::Fill, std::move(searching) | FIELD(row, objSearching)) | ui::Float |
                     ui::Fill | FIELD(row, imgMissionOn),
                 theme::Badge(Format("{0}", number), theme::kBlue), ui::Icon({}, 136) | FIELD(row, imgObject),
                 ui::Label("", theme::kLabel.Left()) | ui::Grow | FIELD(row, txGoal),
                 ui::Row(ui::Icon({}, 110) | FIELD(row, imgIcon),
                         ui::Label("", theme::kLabel.Sized(62)) | FIELD(row, txCount)) |
                     ui::Gap(10) | ui::Width(230),
                 ClaimControls(row, ACTION(row, OnClickGetReward))) |
         ui::Gap(22) | ui::Padding(30, 0, 28, 8) | ui::Size(kSheetInnerWidth, 186) |
         ui::Background(theme::PaintCard, kWhite);
}

}  // namespace

ui::View MissionRowView(int number) {
  // The delay grows with the mission number, so the rows pop in one after another: 0.04 for
  // mission 1, 0.2 for mission 5.
  return ui::Make<UIEventTazzelMissionContent>(MissionRow, number) | ui::Plays(theme::PopIn().Delayed(0.04f * number)) |
         ui::Name("uIEventTazzelMissionContents");
}

ui::View ChapterMissionsView(PopupBoxEventTazzelMission& popup) {
  ui::View wish = Speech(Str::MissionRequest, 640, ui::Icon({}, 170) | FIELD(popup, imgNpcFO));
  ui::View progress =
      ui::Row(ui::Icon({}, 120) | FIELD(popup, imgFO),
              theme::Bar(theme::kGreen, 86, "") | ui::Grow | FIELD(popup, imgGauge) | FIELD(popup, txFOCount));
  // The title is a field, since Start takes it from the mission table. Start also hides the button
  // if the popup was opened without actGoMission.
  return theme::Sheet(
      {.close = ACTION(popup, OnClickClose), .ribbon = theme::kBlue, .titleField = FIELD(popup, txCategory)},
      EventBanner("Events/Trail", 440, Actor("Mascot/Tazzel", 340, -400), std::move(wish) | ui::At(130, 60)),
      std::move(progress) | ui::Gap(16) | ui::FillX, ui::Column() | ui::Gap(16) | FIELD(popup, transContent),
      theme::Button(Str::MissionGo, ACTION(popup, OnClickGotoFOScene), {.width = 680}) | FIELD(popup, objGoMission));
}

}  // namespace zorvane
