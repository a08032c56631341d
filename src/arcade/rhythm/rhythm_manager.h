// The rhythm game: notes fall down two lanes to a song, and the player presses a lane's button as its note reaches the
// ring. The song and the notes both run on the audio clock, less the time spent paused; the gauge runs on game time.
#pragma once

#include <array>
#include <map>

#include "arcade/frame/arcade_game.h"
#include "arcade/rhythm/rhythm_stage.h"
#include "arcade/rhythm/rhythm_tab_note.h"
#include "engine/audio/audio_source.h"
#include "foundation/theme/meters.h"

namespace zorvane {

class ParticleEmitter;

class RhythmManager : public ArcadeGame {
 public:
  static constexpr int kMostBonusLives = 2;

  struct Lane {
    Ref<Button> button;
    Ref<Node> transNoteLine;  // its middle is the judge point
    Ref<ParticleEmitter> fxTouch;
    Ref<Node> objPressed;
    std::map<ERhythmFeedBack, Ref<Node>> feedBacks;
  };

  RhythmManager() : ArcadeGame(EGamePackType::VudIvere) {}

  void Update() override;
  void FixedUpdate() override;
  void OnClickIntroSkip();
  void OnClickButtonDown(bool isLeft);
  void OnClickButtonUp(bool isLeft);

  Lane& LaneOf(bool isLeft) { return lanes[isLeft ? 0 : 1]; }

  int iRound = 1;
  int iScore = 0;
  float fAudioRatio = 1;  // the song's speed
  bool isGameEnd = false;
  std::vector<Ref<RhythmTabNote>> notes;  // on their way, the oldest first

  Ref<AudioSource> audioSource;
  Ref<RhythmStage> stage;
  Ref<Animator> animIntro;
  Ref<AnimEndEvent> animEndIntro;
  Ref<Text> txScore;
  Ref<Text> txRound;
  Ref<Text> txRatio;
  Ref<Node> objCombo;
  Ref<Text> txCombo;
  Ref<Gauge> imgGauge;
  Ref<Node> imgGaugeDownAlert;
  Ref<Node> RoundGroup;
  Ref<Text> txRoundBanner;
  Ref<Node> objChangeSpeed;
  Ref<Text> txChangeSpeed;
  std::vector<Ref<Node>> lifeGroups;
  Ref<Node> objBonusFailGroup;
  Ref<Node> objFail;

 private:
  // What is judged: a tap note, or either end of a long one.
  struct Mark {
    Ref<RhythmTabNote> note;
    bool isTail = false;

    float Height() const { return note->HeightOf(isTail); }
    bool IsLongHead() const { return note->IsLong() && !isTail; }
  };

  void StartGame() override;
  void OnPaused() override;
  void OnResumed() override;

  void IntroEnd();
  void RoundStart();
  Routine NoteStart();
  void CreateNote(const rhythm::ChartNote& chartNote, double songStart);
  double GetPlayTime() const;
  void MoveNotes();
  void WatchJudgeZone();
  void VibrateWhileHeld();

  const Mark* FirstInZone(bool isLeft) const;
  void JudgeMark(Mark mark);
  void OnScore(float distance, bool isLeft);
  void OnMiss(bool isLeft);
  void ShowJudgement(ERhythmFeedBack judgement, bool isLeft);
  void BreakCombo();
  void RefreshBonusLifeUI();
  void SetGauge(float value);
  void GameEnd();
  void GameResult();

  std::array<Lane, 2> lanes;
  std::vector<Mark> comingNotes;
  std::vector<Mark> enterNotes;  // in the judge zone, in order of entry
  double shownTime = 0;          // the play time at which the notes are drawn
  double dPauseStartDspTime = 0;
  double dAccumulatedPauseTime = 0;
  float fCurrentTime = 0;  // the gauge
  float fVibWaitTime = 0;
  int iCombo = 0;
  int bonusLife = 0;
  bool isGameStart = false;
  bool isRoundNext = false;
  bool isPaused = false;
};

// The scene and its guide.
void RegisterRhythmGame();

}  // namespace zorvane
