/*
 * Shows the time left in the festival and sends the player from its menu to the chosen event,
 * closing the menu first.
 */
#include "events/cop_and_thief/new_year_hub.h"

#include "events/common/event_widgets.h"
#include "foundation/countdown.h"
#include "foundation/localize.h"
#include "foundation/user_manager.h"
#include "strings/events.h"

namespace zorvane {
namespace {

constexpr int kFestivalChapter = 12;

}  // namespace

void PopupBoxEventNewYearMain::Start() {
  const DateTime dtEndEventTime(2026, 4, 16);
  const TimeSpan left = TimeLeft(dtEndEventTime);
  // Written once, when the menu opens, so the text does not count down while it stays open.
  // Minutes are left out.
  const std::string text = Format("{0}: {1}D {2}H", Localize(Str::EventTimeLeft), left.Days(), left.Hours());
  // Both tags get the same words and the same end, so they appear and vanish together.
  ShowCountdown(*txWembelRemainTime, dtEndEventTime, text);
  ShowCountdown(*txPoliceRemainTime, dtEndEventTime, text);
}

void PopupBoxEventNewYearMain::LeaveFor(PopupBoxType popup, PopupCanvasType layer) {
  Dismiss();
  ShowPopup(popup, OnLayer(layer));
}

void PopupBoxEventNewYearMain::OnClickCatchWembel12() {
  Dismiss();
  // The lobby is told by an event, not by a popup, as this button leads to a chapter.
  User().OnChangedChapterLobby.Fire(kFestivalChapter);
}

void PopupBoxEventNewYearMain::OnClickStamp() {
  Dismiss();
  User().OnAlbumOpen.Fire(EAlbumType::Stamp);
}

}  // namespace zorvane
