// A timed hunt for a catch map's bonus objects. This component runs it from the intro to the result, and is its clock.
// The stage counts as played once it starts: one that is left halfway pays nothing and is not offered again.
#pragma once

#include "engine/ui/view.h"

namespace zorvane {

class AudioSource;

class BonusStage : public Component {
 public:
  static constexpr int kGoal = 100;  // finds that end the stage at once

  void Start() override;
  void OnDestroy() override { StopTicking(); }

  // Finds count only while it runs.
  bool IsRunning() const { return isBonusStageStart; }

  Action leave;  // runs when the result is closed
  Ref<Text> txBonusTime;
  Ref<Animator> animHurry;

 private:
  void Begin();
  void _uCheckBonusStageTime();
  void BonusStageEnd();
  void ShowTime();
  void StopTicking();
  int FindsSoFar() const;

  int questID = 0;
  float fBonusTimeCurrent = 0;
  bool isBonusStageStart = false;
  Handle bonusUpdateDisposable;
  Ref<AudioSource> audioSourceTimer;
};

// The stage begins, with its intro, when this is shown.
ui::View BonusStageView(Action leave);

}  // namespace zorvane
