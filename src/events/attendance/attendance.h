// The attendance board: seven cards, of which the next can be claimed once on each day of the game clock.
#pragma once

#include <vector>

#include "events/common/event_widgets.h"
#include "foundation/popup/popup_box.h"
#include "foundation/tables/event_tables.h"

namespace zorvane {

inline constexpr int kAttendanceDays = 7;

// One reward of a day.
class UIEventAttendItem : public Component {
 public:
  Ref<Image> imgIcon;
  Ref<Text> txCount;
};

class EventAttendanceContent : public ClaimRow {
 public:
  // Takes the rows of one day; there is at least one.
  void InitData(std::vector<Event_Attendance> rows);
  void OnClickGetReward();

  Ref<Text> txDay;
  Ref<Node> transItems;
  Ref<Node> objToday;

 private:
  int Day() const { return attendanceJsons.front().Day; }
  bool IsClaimable() const;

  std::vector<Event_Attendance> attendanceJsons;
};

class PopupBoxEventAttendance : public Popup<> {
 public:
  void Start() override;

  std::vector<Ref<EventAttendanceContent>> eventAttendanceContents;
};

ui::View AttendanceView(PopupBoxEventAttendance& board);
ui::View AttendItemView(const FO_RewardData& reward);

}  // namespace zorvane
