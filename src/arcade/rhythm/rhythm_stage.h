// The stage of the rhythm game: three dancers who kick with the notes, and the big screen that shows each judgement.
#pragma once

#include <array>
#include <map>

#include "arcade/rhythm/rhythm_rules.h"
#include "engine/ui/view.h"
#include "foundation/widgets/anim_end_event.h"

namespace zorvane {

class RhythmStage : public Component {
 public:
  struct Legs {
    Ref<Animator> left;
    Ref<Animator> right;
  };

  void Start() override;

  // A long note's head raises the leg, and its tail lowers it.
  void MovePlayer(bool isLeft, ERhythmNote value, bool isTail);
  void MoveDancers(bool isLeft, ERhythmNote value, bool isTail);
  void RestPlayer(bool isLeft) const { (isLeft ? playerLegs.left : playerLegs.right)->Stop(); }
  // A miss stays on the screen for a moment, whatever follows it.
  void OnMonitor(ERhythmFeedBack judgement);

  Legs playerLegs;
  std::array<Legs, 2> dancerLegs;
  std::map<ERhythmFeedBack, Ref<AnimEndEvent>> uiRhythmMonitors;

 private:
  bool isMonitorMiss = false;
};

// It fills the top of the screen, and hides the notes that are still far away.
ui::View RhythmStageView(RhythmStage& stage);
ui::View JudgementLabel(ERhythmFeedBack judgement, float size);

}  // namespace zorvane
