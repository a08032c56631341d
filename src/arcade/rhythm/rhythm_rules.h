// The rhythm game's timing, judging and scoring, as plain functions over its table rows.
#pragma once

#include <vector>

#include "foundation/tables/rhythm_tables.h"

namespace zorvane {

enum class ERhythmFeedBack { Miss = 1, Bad, Good, Perfect };

namespace rhythm {

inline constexpr int kCharts = 4;
inline constexpr double kSecPerNoteUnit = 0.225;  // a slot of a chart, at speed 1
// Every slot is due this much off its place. The song's beats are moved by as much (`early` in its score).
inline constexpr double kMusicOffset = -0.05;
inline constexpr double kNoteAppearLeadTime = 2.165;  // also the wait before the song starts
inline constexpr float kNoteSpeed = 1000;             // canvas units a second
inline constexpr float kJudgeZoneReach = 200;         // to either side of the judge point, in canvas units
inline constexpr float kCanvasUnitsPerWorldUnit = 288;

// A note of one lane. A tap note begins and ends in the same slot.
struct ChartNote {
  bool isLeft = false;
  ERhythmNote value = ERhythmNote::Normal;
  int slot = 1;
  int endSlot = 1;

  bool IsLong() const { return value == ERhythmNote::Long_Start; }
  bool operator==(const ChartNote&) const = default;
};

// The notes that begin in a row of a chart, the left one first.
std::vector<ChartNote> NotesAt(const std::vector<Rhythm_NoteData>& chart, const Rhythm_NoteData& row);

int ChartOfRound(int round);
float SpeedOfRound(int round);
// Seconds from the start of the song.
double DueTime(int slot, float speed);

// `distance` is from the judge point, in world units.
ERhythmFeedBack Judge(float distance);
int PointsFor(ERhythmFeedBack judgement, int combo, const Rhythm_ConstValue& values,
              const std::vector<Rhythm_Combo>& combos);
float GaugeChangeFor(ERhythmFeedBack judgement, const Rhythm_ConstValue& values);

}  // namespace rhythm
}  // namespace zorvane
