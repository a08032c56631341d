// The waitlist game: tap the tickets from 1 to 50 as fast as possible, while Tazzel, who holds the last one, grows
// hungrier. The run is timed on the game clock rather than by frames, so a pause has to be taken out of it by hand.
#pragma once

#include "arcade/frame/arcade_game.h"
#include "arcade/waitlist/waitlist_paper.h"
#include "arcade/waitlist/waitlist_rules.h"
#include "foundation/widgets/anim_end_event.h"

namespace zorvane {

class WaitlistManager : public ArcadeGame {
 public:
  WaitlistManager();

  void Update() override;
  void OnClickIntroSkip();

  Ref<Node> objIntro;
  Ref<AnimEndEvent> animStartProduction;

  Ref<Node> objPlay;
  std::vector<Ref<Node>> waitlistTazzelImages;  // one for each mood
  std::vector<Ref<WaitlistPaper>> waitlistPapers;
  Ref<Text> txNextNumber;
  Ref<Text> txPlayTime;
  Ref<Node> objStartCountGroup;
  Ref<Text> txStartCount;

  Ref<AnimEndEvent> GameOverGroup;
  Ref<Text> txGameOverTime;
  Ref<Text> txGameOverScore;

 private:
  void StartGame() override;
  void OnPaused() override;
  void OnResumed() override;

  Routine DealAndCountDown();
  TimeSpan Elapsed() const;
  void ShowMood(WaitlistMood next);
  void OnClickPaper(WaitlistPaper& paper);
  void RefusePaper(WaitlistPaper& paper);
  void OnGameEnd();
  void GameResult(TimeSpan elapsed);

  WaitlistNumbers numbers;
  WaitlistMood mood = WaitlistMood::Calm;
  DateTime dtStartTime;
  DateTime dtPauseTime;
  bool isBonusWaitSecond = false;
  bool isGameEnd = true;  // also before the run
  bool isFailClick = false;
};

// The scene and its guide.
void RegisterWaitlistGame();

}  // namespace zorvane
