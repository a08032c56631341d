/*
 * Restarts event records when a season or day turns over. A restart assigns a new record over the
 * old one, so every field not named falls back to its default, and later progress is measured from
 * the counter value noted at that moment.
 */
#include "foundation/records/event_records.h"

#include "foundation/json_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/tables/event_tables.h"
#include "foundation/user_manager.h"
#include "platform/log.h"

namespace zorvane {

void PPassData::CheckPassAndReflash() {
  for (const Event_FOPassInfo& season : Rows<Event_FOPassInfo>()) {
    // A malformed date reads as the moment it is asked for, so the clock is read between the two.
    const DateTime start = season.dtStartDate();
    const DateTime now = User().nowTime();
    // Both end dates belong to the season. If no row holds the current time, the loop ends and the
    // record keeps its old season.
    if (now < start || now > season.dtEndDate()) continue;
    if (iFOPassID != season.FOPassID) {
      *this = {.iFOPassID = season.FOPassID,
               .dFOStartValueEnergy = User().GetCollectionValue({ECollectionType::Energy})};
      Save(ESaveData::PassData);
    }
    return;
  }
}

ECollectionType PPreviewDaily::Counter() const {
  constexpr int kSpendEnergy = 2;
  constexpr int kSpendCoins = 3;
  constexpr int kGainVolts = 4;
  if (questID == kSpendEnergy) return ECollectionType::Energy;
  if (questID == kSpendCoins) return ECollectionType::MiniGameCoin;
  return questID == kGainVolts ? ECollectionType::BoltGet : ECollectionType::None;
}

void PPreviewEvents::InitDailyQuest() {
  previewDailies.clear();
  for (const Event_DailyQuest& row : Rows<Event_DailyQuest>()) {
    PPreviewDaily mission{.questID = row.QuestID};
    // With the counter at 120 now and 150 later, the mission stands at 30 plus addValue.
    mission.startValue = User().GetCollectionValue({mission.Counter()});
    previewDailies.push_back(mission);
  }
}

void PEventNewYear::CheckAndInitData(int season) {
  if (season == seasonID) return;
  *this = {.seasonID = season};
  LogInfo("The cop-and-thief event restarts with season {0}", season);
  Save(ESaveData::EventNewYear);
}

}  // namespace zorvane
