// What rows work out from their columns: id lists, dates and numbered columns.
#include <optional>

#include "foundation/list_extras.h"
#include "foundation/tables/event_tables.h"
#include "foundation/tables/hunt_tables.h"
#include "foundation/tables/lobby_tables.h"
#include "foundation/tables/rsp_tables.h"
#include "foundation/tables/spy_tables.h"
#include "foundation/tables/wemtris_tables.h"
#include "foundation/user_manager.h"

namespace zorvane {
namespace {

// Empty unless the text is three integers, joined by hyphens, that form a date.
std::optional<DateTime> ParseDay(std::string_view text) {
  std::vector<int> numbers;
  for (std::string_view part : ListExtras::Split(text, '-')) numbers.push_back(ListExtras::ParseInt(part).value_or(0));
  if (numbers.size() != 3) return {};
  // The constructor moves a part that is out of range into it.
  const DateTime day(numbers[0], numbers[1], numbers[2]);
  if (numbers != std::vector{day.Year(), day.Month(), day.Day()}) return {};
  return day;
}

DateTime DayOrNow(std::string_view yearMonthDay) { return ParseDay(yearMonthDay).value_or(User().nowTime()); }

// A yearly calendar's day that this year lacks, 29 February, is the last of its month.
DateTime DayOfThisYearOrNow(std::string_view monthDay, TimeSpan timeOfDay) {
  const DateTime now = User().nowTime();
  std::optional<DateTime> day = ParseDay(std::to_string(now.Year()).append("-").append(monthDay));
  if (!day && ParseDay(std::string("2000-").append(monthDay)) == DateTime(2000, 2, 29))
    day = DateTime(now.Year(), 2, 28);
  return day ? *day + timeOfDay : now;
}

int NumberedColumn(int number, std::initializer_list<int> columns) {
  return number >= 1 && number <= std::ssize(columns) ? columns.begin()[number - 1] : 0;
}

}  // namespace

std::vector<int> FO_MapOpen::listQuestIds() const { return ListExtras::StringToIntList(QuestIDs); }
std::vector<int> SPY_RoundData::ltNpcIDs() const { return ListExtras::StringToIntList(NpcIDs); }
std::vector<int> Event_TazzelMission::iFOQuestIDs() const { return ListExtras::StringToIntList(FOQuestID); }

DateTime MailData::dtStartDate() const { return DayOrNow(StartDate); }
DateTime MailData::dtEndDate() const { return DayOrNow(EndDate); }
DateTime ProfileFrameDesc::dtShowTime() const { return DayOrNow(ShowTime); }
DateTime Event_Data::dtStartDate() const { return DayOrNow(StartDate); }
DateTime Event_Data::dtEndDate() const { return DayOrNow(EndDate); }
DateTime Event_TaiwanRunConstValue::dtEndDate() const { return DayOrNow(EndDate); }
DateTime Event_FOPassInfo::dtStartDate() const { return DayOfThisYearOrNow(StartDate, {}); }
DateTime Event_FOPassInfo::dtEndDate() const { return DayOfThisYearOrNow(EndDate, {23, 59, 59}); }

int RSP_ScoreData::GetTiming(int timing) const {
  return NumberedColumn(timing, {Timing1, Timing2, Timing3, Timing4, Timing5, Timing6});
}

int Wemtris_Block::GetPiecePer(int shape) const {
  return NumberedColumn(shape,
                        {P1,  P2,  P3,  P4,  P5,  P6,  P7,  P8,  P9,  P10, P11, P12, P13, P14, P15, P16, P17, P18,
                         P19, P20, P21, P22, P23, P24, P25, P26, P27, P28, P29, P30, P31, P32, P33, P34, P35, P36});
}

}  // namespace zorvane
