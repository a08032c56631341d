// What the lobby says about a chapter, worked out from the player's records.
#pragma once

#include <string>

namespace zorvane {

inline constexpr int kAlbumPieces = 12;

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

// Every third catch episode cleared offers one more bonus stage, until it has been played.
bool IsBonusEpisode(int catchEpisode);
bool IsBonusStageOffered(int catchEpisode, int bonusClear);

}  // namespace zorvane
