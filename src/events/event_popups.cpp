/*
 * Joins each event popup's type to the class that runs it and the function that builds its view,
 * so that other code can open a popup by its type alone, as the festival menu does. Most entries
 * need nothing more; a few also pass a function that makes a parameter for the popup. The
 * registration has to come before the first request for one of these types.
 */
#include "events/event_popups.h"

#include "events/attendance/attendance.h"
#include "events/cop_and_thief/cop_and_thief.h"
#include "events/cop_and_thief/new_year_hub.h"
#include "events/find_event/find_event.h"
#include "events/find_event/find_event_intro.h"
#include "events/missions/chapter_missions.h"
#include "events/passes/pass_popup.h"
#include "events/promotions/promotions.h"
#include "events/quiz/quiz_ladder.h"
#include "events/quiz/speed_quiz.h"
#include "events/race/lap_lottery.h"
#include "events/race/track_race.h"
#include "events/stop_the_clock/stop_the_clock.h"
#include "events/tie_in/daily_missions.h"
#include "events/tie_in/entry_card.h"
#include "events/tie_in/log_in_rewards.h"
#include "events/tie_in/tie_in_hub.h"
#include "events/try_out/try_out.h"

namespace zorvane {

// In every entry the enumerator has the same name as the class, while the view is often named
// after what the player sees: PopupBoxEventTimeGod goes with StopTheClockView, for one. A new
// popup needs its class, its enumerator and a view that takes that class.
void RegisterEventPopups() {
  RegisterPopup<PopupBoxEventAttendance>(PopupBoxType::PopupBoxEventAttendance, AttendanceView);
  // The parameter made here has an action that does nothing, so the popup can call actGoMission
  // even when it was opened with no action of its own.
  RegisterPopup<PopupBoxEventTazzelMission>(PopupBoxType::PopupBoxEventTazzelMission, ChapterMissionsView,
                                            [] { return PopupBoxEventTazzelMissionParam{.actGoMission = [] {}}; });
  RegisterPopup<PopupBoxEventTimeGod>(PopupBoxType::PopupBoxEventTimeGod, StopTheClockView);
  RegisterPopup<PopupBoxEventGlorpcake>(PopupBoxType::PopupBoxEventGlorpcake, GlorpcakeView);
  RegisterPopup<PopupBoxEventOpen>(PopupBoxType::PopupBoxEventOpen, AnnouncementView);
  RegisterPopup<PopupBoxEventPass>(PopupBoxType::PopupBoxEventPass, SeasonPassView);
  RegisterPopup<PopupBoxEventCatchThePass>(PopupBoxType::PopupBoxEventCatchThePass, VoltPassView);
  // The festival menu opens this type, PopupBoxEventFindWembel and PopupBoxEventQuiz by
  // enumerator, so its buttons depend on those three entries.
  RegisterPopup<PopupBoxEventNewYear>(PopupBoxType::PopupBoxEventNewYear, CopAndThiefView);
  RegisterPopup<PopupBoxEventNewYearMain>(PopupBoxType::PopupBoxEventNewYearMain, NewYearHubView);
  RegisterPopup<PopupBoxEventFindWembel>(PopupBoxType::PopupBoxEventFindWembel, FindEventView);
  // The parameter is made with its default values, as is the one for the object list below.
  RegisterPopup<PopupBoxEventFindWembelOpen>(PopupBoxType::PopupBoxEventFindWembelOpen, FindEventBannerView,
                                             [] { return PopupBoxEventFindWembelOpenParam(); });
  RegisterPopup<PopupBoxEventFindWembelObjectList>(PopupBoxType::PopupBoxEventFindWembelObjectList,
                                                   FindEventObjectListView,
                                                   [] { return PopupBoxEventFindWembelObjectListParam(); });
  RegisterPopup<PopupBoxPreviewEnter>(PopupBoxType::PopupBoxPreviewEnter, TryOutEntryView);
  // Takes its parameter from a named function instead of a lambda.
  RegisterPopup<PopupBoxPreviewResult>(PopupBoxType::PopupBoxPreviewResult, TryOutResultView, SampleTryOutResult);

  // The class name gives little hint of the view here: PopupBoxEventPreview is the race, whereas
  // PopupBoxPreviewEnter and PopupBoxPreviewResult above belong to the try-out.
  RegisterPopup<PopupBoxEventPreview>(PopupBoxType::PopupBoxEventPreview, RaceView);
  RegisterPopup<PopupBoxEventZimzamTour>(PopupBoxType::PopupBoxEventZimzamTour, TourView);
  RegisterPopup<PopupBoxEventPreviewLottery>(PopupBoxType::PopupBoxEventPreviewLottery, LapLotteryView);
  RegisterPopup<PopupBoxEventZimzam>(PopupBoxType::PopupBoxEventZimzam, TieInHubView);
  RegisterPopup<PopupBoxEventZimzamEntry>(PopupBoxType::PopupBoxEventZimzamEntry, EntryCardView);
  RegisterPopup<PopupBoxEventZimzamOpenReward>(PopupBoxType::PopupBoxEventZimzamOpenReward, LogInRewardsView);
  RegisterPopup<PopupBoxEventZimzamDailyMission>(PopupBoxType::PopupBoxEventZimzamDailyMission, DailyMissionsView);
  // There are two quizzes with separate classes and views: this one is the ladder, and the
  // PopupBoxEventZimzamQuiz entry is the speed quiz.
  RegisterPopup<PopupBoxEventQuiz>(PopupBoxType::PopupBoxEventQuiz, QuizLadderView);
  RegisterPopup<PopupBoxEventZimzamQuiz>(PopupBoxType::PopupBoxEventZimzamQuiz, SpeedQuizView);
}

}  // namespace zorvane
