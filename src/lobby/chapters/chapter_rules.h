// What the lobby says about a chapter, worked out from the player's records.
#pragma once

#include <string>

namespace zorvane {

struct PCatchWembelChapterData;

// The last chapter that is in the game.
int LastChapter();

// The hunt episode being played; 1 in a chapter that was never entered.
int HuntEpisode(int chapter);

// The first chapter is open; another once it is bought, or episode 3 of the chapter before is cleared.
bool IsChapterOpen(int chapter);

// Whether to draw the eye of a beginner in this chapter to the next one, which they have neither seen nor bought.
bool IsNextChapterUnseen(int chapter);

// Whether the chapter has missions, and not all of them are claimed.
bool HasMissionsLeft(int chapter);

// Empty for a chapter that the tables lack.
std::string ChapterTitle(int chapter);

// Whether the hunt has come far enough for the chapter's catch gauge to show.
bool IsCatchGaugeReached(int chapter);
// An empty record until the gauge's first press.
PCatchWembelChapterData BoltRecord(int chapter);
// False also for a chapter without a catch mode.
bool IsCatchGaugeFull(int chapter);

// Every third catch episode cleared offers one more bonus stage, until it has been played.
bool IsBonusEpisode(int catchEpisode);
bool IsBonusStageOffered(int catchEpisode, int bonusClear);

}  // namespace zorvane
