/*
 * Turns rows of a chart into notes, works out when a slot is due, and grades and prices the
 * player's timing. Nothing is kept between calls, so an answer depends on the arguments and the
 * constants alone. NotesAt yields slots in the form DueTime takes, and the grade from Judge
 * selects the entry used by PointsFor and GaugeChangeFor, whose arrays must stay in the order of
 * ERhythmFeedBack.
 */
#include "arcade/rhythm/rhythm_rules.h"

#include <algorithm>
#include <cmath>

#include "foundation/list_extras.h"

namespace zorvane::rhythm {
namespace {

using enum ERhythmNote;

constexpr float kPerfectWithin = 0.19f;
constexpr float kGoodWithin = 0.5f;
constexpr float kSpeedStep = 0.1f;
constexpr int kMostSpeedSteps = 3;

ERhythmNote ValueOf(const Rhythm_NoteData& row, bool isLeft) { return isLeft ? row.LValue : row.RValue; }

// Walks on from the head while the lane reads Long_Idle. A head in slot 3 with Long_Idle in 4 and
// Long_End in 5 ends in 5; if row 5 is absent or holds another value, it ends in 4.
int EndOfLongNote(const std::vector<Rhythm_NoteData>& chart, int slot, bool isLeft) {
  while (const Rhythm_NoteData* next = FindBy(chart, &Rhythm_NoteData::Num, slot + 1)) {
    const ERhythmNote value = ValueOf(*next, isLeft);
    if (value == Long_End) return slot + 1;
    if (value != Long_Idle) break;
    ++slot;
  }
  return slot;
}

int IndexOf(ERhythmFeedBack judgement) { return ToInt(judgement) - ToInt(ERhythmFeedBack::Miss); }

}  // namespace

std::vector<ChartNote> NotesAt(const std::vector<Rhythm_NoteData>& chart, const Rhythm_NoteData& row) {
  std::vector<ChartNote> notes;
  for (const bool isLeft : {true, false}) {
    const ERhythmNote value = ValueOf(row, isLeft);
    if (value < Normal || value > Long_Start) continue;
    // Even a long note that nothing continues has room between its head and its tail.
    const int endSlot = value == Long_Start ? std::max(EndOfLongNote(chart, row.Num, isLeft), row.Num + 1) : row.Num;
    notes.push_back({isLeft, value, row.Num, endSlot});
  }
  return notes;
}

int ChartOfRound(int round) { return (round - 1) % kCharts + 1; }

// Two rounds share a speed: 1 and 2 run at 1, 3 and 4 at 1.1, and from round 7 on it stays at 1.3.
float SpeedOfRound(int round) { return 1 + kSpeedStep * std::min((round - 1) / 2, kMostSpeedSteps); }

// Speed shrinks the spacing but not the offset: slot 5 is due at 0.85 s at speed 1, and slot 1 at
// -0.05 s at any speed.
double DueTime(int slot, float speed) { return kMusicOffset + kSecPerNoteUnit * (slot - 1) / speed; }

// Both limits are exclusive: 0.19 is already Good and 0.5 already Bad, early or late. Miss never
// comes from here.
ERhythmFeedBack Judge(float distance) {
  if (std::abs(distance) < kPerfectWithin) return ERhythmFeedBack::Perfect;
  return std::abs(distance) < kGoodWithin ? ERhythmFeedBack::Good : ERhythmFeedBack::Bad;
}

int PointsFor(ERhythmFeedBack judgement, int combo, const Rhythm_ConstValue& values,
              const std::vector<Rhythm_Combo>& combos) {
  const int points[] = {0, values.Score_Bad, values.Score_Good, values.Score_Perfect};
  const auto band = std::find_if(combos.begin(), combos.end(), [&](const Rhythm_Combo& row) {
    return row.ComboMin <= combo && combo <= row.ComboMax;
  });
  // A combo outside all bands scores at a ratio of 1, and the cast drops any fraction of a point.
  return static_cast<int>((band == combos.end() ? 1 : band->Ratio) * points[IndexOf(judgement)]);
}

float GaugeChangeFor(ERhythmFeedBack judgement, const Rhythm_ConstValue& values) {
  const float changes[] = {values.TimeValue_Miss, values.TimeValue_Bad, values.TimeValue_Good,
                           values.TimeValue_Perfect};
  return changes[IndexOf(judgement)];
}

}  // namespace zorvane::rhythm
