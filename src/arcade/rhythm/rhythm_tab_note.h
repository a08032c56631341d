// A falling note of the rhythm game. Its node's position is its head's height above the judge point, and follows from
// the song's time alone, so that no slow frame can part it from the music.
#pragma once

#include "arcade/rhythm/rhythm_rules.h"
#include "engine/ui/view.h"

namespace zorvane {

class RhythmTabNote : public Component {
 public:
  void MoveTo(double playTime);
  // Destroys the note if it has left the screen, and answers whether it did.
  bool DestroyIfGone();
  void OnEffectSetActive(bool isActive);

  // Above the judge point, in canvas units, as last drawn.
  float HeightOf(bool isTail) const { return GetNode().position.y + (isTail ? length : 0); }
  bool IsLong() const { return eRhythmNoteDetail == ERhythmNote::Long_Start; }

  bool isLeft = false;
  ERhythmNote eRhythmNoteDetail = ERhythmNote::Normal;
  double dueTime = 0;     // at which its head reaches the judge point
  float length = 0;       // from head to tail
  Ref<Node> objFxActive;  // of a long note, while it is held
};

Color LaneColor(bool isLeft);
// The head is in the middle of the view.
ui::View RhythmNoteView(RhythmTabNote& note, bool isLeft, ERhythmNote value, float length);

}  // namespace zorvane
