// The popups of the hunt's quests, episodes and chapters. They are opened by type, with the records of
// "foundation/popup/params/quest_params.h".
#pragma once

#include "engine/ui/view.h"

namespace zorvane {

void RegisterQuestPopups();

// Its parts, one to a file.
void RegisterChapterPopups();
void RegisterEpisodeIntro();
void RegisterItemPopup();
void RegisterPayoutPopups();
void RegisterWaitPopup();

// What stands for experience beside an amount.
ui::View ExpIcon(float size);

}  // namespace zorvane
