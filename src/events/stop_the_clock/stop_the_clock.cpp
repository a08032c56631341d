/*
 * Runs the stop-the-clock popup. Opening it sets the target time, adds a panel for each group in
 * the table and starts redrawing the current time once a second. A press measures its distance
 * from the target, looks up the narrowest group that holds it and pays that group's rows. The
 * stored press time marks the day as used, and both the visible controls and the press handler go
 * by it. Times are compared on the game clock and turned into device time only for display.
 */
#include "events/stop_the_clock/stop_the_clock.h"

#include <cmath>

#include "foundation/audio/audio_manager.h"
#include "foundation/data_manager.h"
#include "foundation/json_manager.h"
#include "foundation/popup/params/dialog_params.h"
#include "foundation/save/save_manager.h"
#include "foundation/user_manager.h"
#include "platform/device.h"
#include "strings/events.h"

namespace zorvane {
namespace {

using Group = std::vector<Event_TimeGod>;

// In the order in which the table first names them.
std::vector<Group> GroupsOf(const std::vector<Event_TimeGod>& table) {
  std::vector<Group> groups;
  std::vector<int> seen;
  for (const Event_TimeGod& row : table) {
    // AddUnique lets a group number through once, and Where then gathers its rows from the whole
    // table. Rows of one group need not be adjacent, and no group is empty, so callers may read
    // front().
    if (AddUnique(seen, row.Group)) groups.push_back(Where(table, &Event_TimeGod::Group, row.Group));
  }
  return groups;
}

std::string ClockText(DateTime gameTime) {
  constexpr int kNoon = 12;
  const DateTime local = ToDeviceTime(gameTime);
  // Hours 0 and 12 both leave 0 and are shown as 12, while 21 becomes 9.
  const int hour = local.Hour() % kNoon;
  return Localize(local.Hour() < kNoon ? Str::TimeAm : Str::TimePm, hour == 0 ? kNoon : hour, local.Minute());
}

bool IsPlayedToday() { return User().IsToday(User().eventData.dtTimeGod()); }

}  // namespace

std::vector<Event_TimeGod> TimeGodRewardsFor(const std::vector<Event_TimeGod>& table, double minutesOff) {
  Group best;
  for (const Group& group : GroupsOf(table)) {
    const int minutes = group.front().TimeMin;
    // The limit is inclusive and the first row's TimeMin speaks for its group. With limits of 5,
    // 10 and 30, a press 7.5 minutes off gets the group of 10. Of two groups with the same limit,
    // the first is kept.
    if (minutes >= minutesOff && (best.empty() || minutes < best.front().TimeMin)) best = group;
  }
  return best;
}

DateTime ToDeviceTime(DateTime gameTime) {
  return Device::Current().ToLocalTime(gameTime - UserManager::kGameTimeZone);
}

void PopupBoxEventTimeGod::Start() {
  dtTargetTime = User().nowTime().Date() + TimeSpan(targetHour, targetMin, 0);
  txTargetTime->SetText(ClockText(dtTargetTime));
  txTargetTimeResult->SetText(ClockText(dtTargetTime));
  for (const Group& group : GroupsOf(Rows<Event_TimeGod>())) {
    transGroups->Add(TimeGodRewardView(group, transGroups->ChildCount()));
  }
  ReflashPlayed();
  ReflashNow();
  EveryReal(1, [this] { ReflashNow(); });
  AudioManager::Instance().PlayBGM("BGM/BGM_FindPicture3");
}

void PopupBoxEventTimeGod::Close() { AudioManager::Instance().PlayBGM("BGM/BGM_Lobby"); }

void PopupBoxEventTimeGod::ReflashNow() { txNow->SetText(ClockText(User().nowTime())); }

void PopupBoxEventTimeGod::ReflashPlayed() {
  btStop->SetActive(!IsPlayedToday());
  objTargetTimeGroup->SetActive(!IsPlayedToday());
  objPlayed->SetActive(IsPlayedToday());
}

void PopupBoxEventTimeGod::OnClickStop() {
  if (IsPlayedToday()) return;
  // Early and late count alike, and fractions matter: 20:58:30 and 21:01:30 are both 1.5 minutes
  // from 21:00.
  const double minutesOff = std::abs((dtTargetTime - User().nowTime()).TotalMinutes());
  const Group rewards = TimeGodRewardsFor(Rows<Event_TimeGod>(), minutesOff);
  if (rewards.empty()) return ShowNotice(Localize(Str::TooFarFromTargetTime));
  OnPopupDone(rewards);
  // Must follow OnPopupDone, which writes the date that IsPlayedToday reads.
  ReflashPlayed();
}

void PopupBoxEventTimeGod::OnPopupDone(const std::vector<Event_TimeGod>& rewards) {
  popupResult->Show();
  User().eventData.dtTimeGod(User().nowTime());
  txSelectTime->SetText(ClockText(User().nowTime()));
  for (const FO_RewardData& reward : ToRewards(rewards)) {
    transResults->Add(TimeGodResultView(reward));
    DataManager::Instance().SaveRewardItem(reward);
  }
  SaveAll();
  AudioManager::Instance().PlaySFX("SFX/Common/Common_SFX_Fanfare");
}

}  // namespace zorvane
