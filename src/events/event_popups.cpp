#include "events/event_popups.h"

#include "events/attendance/attendance.h"
#include "events/cop_and_thief/cop_and_thief.h"
#include "events/cop_and_thief/new_year_hub.h"
#include "events/find_event/find_event.h"
#include "events/find_event/find_event_intro.h"
#include "events/missions/chapter_missions.h"
#include "events/passes/pass_popup.h"
#include "events/promotions/promotions.h"
#include "events/stop_the_clock/stop_the_clock.h"
#include "events/try_out/try_out.h"

namespace zorvane {

void RegisterEventPopups() {
  RegisterPopup<PopupBoxEventAttendance>(PopupBoxType::PopupBoxEventAttendance, AttendanceView);
  RegisterPopup<PopupBoxEventTazzelMission>(PopupBoxType::PopupBoxEventTazzelMission, ChapterMissionsView,
                                            [] { return PopupBoxEventTazzelMissionParam{.actGoMission = [] {}}; });
  RegisterPopup<PopupBoxEventTimeGod>(PopupBoxType::PopupBoxEventTimeGod, StopTheClockView);
  RegisterPopup<PopupBoxEventGlorpcake>(PopupBoxType::PopupBoxEventGlorpcake, GlorpcakeView);
  RegisterPopup<PopupBoxEventOpen>(PopupBoxType::PopupBoxEventOpen, AnnouncementView);
  RegisterPopup<PopupBoxEventPass>(PopupBoxType::PopupBoxEventPass, SeasonPassView);
  RegisterPopup<PopupBoxEventCatchThePass>(PopupBoxType::PopupBoxEventCatchThePass, VoltPassView);
  RegisterPopup<PopupBoxEventNewYear>(PopupBoxType::PopupBoxEventNewYear, CopAndThiefView);
  RegisterPopup<PopupBoxEventNewYearMain>(PopupBoxType::PopupBoxEventNewYearMain, NewYearHubView);
  RegisterPopup<PopupBoxEventFindWembel>(PopupBoxType::PopupBoxEventFindWembel, FindEventView);
  RegisterPopup<PopupBoxEventFindWembelOpen>(PopupBoxType::PopupBoxEventFindWembelOpen, FindEventBannerView,
                                             [] { return PopupBoxEventFindWembelOpenParam(); });
  RegisterPopup<PopupBoxEventFindWembelObjectList>(PopupBoxType::PopupBoxEventFindWembelObjectList,
                                                   FindEventObjectListView,
                                                   [] { return PopupBoxEventFindWembelObjectListParam(); });
  RegisterPopup<PopupBoxPreviewEnter>(PopupBoxType::PopupBoxPreviewEnter, TryOutEntryView);
  RegisterPopup<PopupBoxPreviewResult>(PopupBoxType::PopupBoxPreviewResult, TryOutResultView, SampleTryOutResult);
}

}  // namespace zorvane
