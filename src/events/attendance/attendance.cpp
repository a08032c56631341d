/*
 * Keeps the player's place in the attendance week and pays each day's rewards. The board sorts the
 * table's rows by day and hands one day to a card; the card compares that day with iAttendance,
 * the day next to be claimed, and with the time of the last claim. A claim moves that shared
 * record on, saves it and then shows the rewards.
 */
#include "events/attendance/attendance.h"

#include <map>

#include "foundation/json_manager.h"
#include "foundation/popup/params/reward_params.h"
#include "foundation/save/save_manager.h"
#include "foundation/user_manager.h"
#include "lobby/badges/notify_manager.h"
#include "platform/log.h"
#include "startup/backend_manager.h"
#include "strings/events.h"

namespace zorvane {

void EventAttendanceContent::InitData(std::vector<Event_Attendance> rows) {
  // Day() reads the first row, so the rows must be in place before anything below.
  attendanceJsons = std::move(rows);
  txDay->SetText(Localize(Str::AttendanceDay, Day()));
  for (const Event_Attendance& row : attendanceJsons) transItems->Add(AttendItemView(ToReward(row)));
  const bool isClaimed = Day() < User().eventData.iAttendance;
  ShowState(isClaimed ? ClaimState::Claimed : IsClaimable() ? ClaimState::Ready : ClaimState::Locked);
  objToday->SetActive(IsClaimable());
}

bool EventAttendanceContent::IsClaimable() const {
  const PEventData& record = User().eventData;
  return record.iAttendance == Day() && !User().IsToday(record.dtDtAttendTime());
}

void EventAttendanceContent::OnClickGetReward() {
  if (!IsClaimable()) return;
  PEventData& record = User().eventData;
  // Claiming day 7 raises the count to 8, past kAttendanceDays, so it starts again at 1. The time
  // stamped below keeps the new day 1 shut until the game day changes.
  if (++record.iAttendance > kAttendanceDays) {
    record.iAttendance = 1;
    BackendManager::Instance().LogAnalyticsEvent(EAnalyticsLogEvent::ent_day_clear);
  }
  record.dtDtAttendTime(User().nowTime());
  Save(ESaveData::EventData);
  Celebrate();
  objToday->Hide();
  ShowThenGrant({.rewards = ToRewards(attendanceJsons),
                 .then = [] { NotifyManager::Instance().ReflashData(ENotifyType::Event_Attend); }});
}

void PopupBoxEventAttendance::Start() {
  // The map puts the days in ascending order whatever the order of the table. Cards left without a
  // day stay hidden.
  std::map<int, std::vector<Event_Attendance>> days;
  for (const Event_Attendance& row : Rows<Event_Attendance>()) days[row.Day].push_back(row);

  auto card = eventAttendanceContents.begin();
  for (auto& [day, rows] : days) {
    if (card == eventAttendanceContents.end()) return LogError("The attendance board has no card for day {0}", day);
    (*card)->Show();
    (*card++)->InitData(std::move(rows));
  }
}

}  // namespace zorvane
