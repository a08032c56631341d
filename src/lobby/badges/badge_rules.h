// When each red dot is due, worked out from the player's records, the tables and the game clock.
#pragma once

#include "foundation/enums.h"

namespace zorvane {

struct Event_TazzelMission;
struct MailData;

// False for the kinds that are only announced. Two rules bring their record up to date first: the missions make the
// current chapter's, and the pass starts a new season when one is due.
bool IsBadgeDue(ENotifyType type);

// The dot on the lobby's album button.
bool IsAlbumBadgeDue();

// One of its repeat quests is open, or it was never visited and has none yet.
bool IsEventChapterWaiting(int chapter);
// Inside its dates and not yet taken.
bool IsMailWaiting(const MailData& mail);
// How many of the mission's objects the player has found.
int MissionProgress(const Event_TazzelMission& mission);

}  // namespace zorvane
