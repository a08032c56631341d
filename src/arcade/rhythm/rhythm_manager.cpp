/*
 * Runs the rhythm game from its intro through faster and faster or equal rounds until the gauge is
 * empty. Each round schedules the song on the audio clock and creates notes ahead of their due
 * time, and its routine starts the next round when it ends. Every note carries one mark, or two if
 * it is long, and marks pass from comingNotes to enterNotes, where a press or release judges them
 * or they drop out as missed. Judgements change combo, score and gauge. All timing rests on a play
 * time that leaves out pauses, so song and notes stay together.
 */
#include "arcade/rhythm/rhythm_manager.h"

#include "arcade/frame/album_bonus.h"
#include "arcade/frame/arrow_keys.h"
#include "arcade/frame/effects.h"
#include "arcade/frame/play_widgets.h"
#include "engine/anim/particle_emitter.h"
#include "engine/core/time.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/json_manager.h"
#include "foundation/theme/palette.h"
#include "foundation/vibration_manager.h"
#include "platform/format.h"
#include "platform/log.h"

namespace zorvane {
namespace {

using namespace rhythm;

constexpr double kLastNoteWait = 1;
constexpr double kBetweenRounds = 2.5;
constexpr double kGameOverSeconds = 1;

constexpr double kDancerDelay = 0.2;  // at speed 1
constexpr float kHoldVibrationEvery = 0.2f;
constexpr int kHoldVibrationMs = 50;
constexpr int kHoldVibrationStrength = 90;
constexpr float kLowGauge = 0.25f;

// The audio clock moves in blocks, so notes drawn straight from it would judder. They follow the frame clock, which is
// drawn toward the audio clock by this share of the gap in each frame, and set to it when the gap is wider than a
// block.
constexpr double kClockPull = 0.1;
constexpr double kWidestClockGap = 0.02;

const Rhythm_ConstValue& Values() { return FirstRow<Rhythm_ConstValue>(); }

}  // namespace

void RhythmManager::StartGame() {
  AudioManager::Instance().PlayBGM("");
  animEndIntro->InitData([this] { IntroEnd(); });
  AfterFirstGuide([this] {
    animIntro->Show();
    animIntro->Play("Rhythm_Loding");
    PlaySound("SFX/Rhythm/Rhythm_SFX_Intro");
  });

  audioSource->SetClip(AudioManager::Instance().GetClip("BGM/BGM_Rhythm"));
  // A muted song is played at volume 0 and not skipped, so rounds run the same way with or without
  // sound.
  audioSource->SetVolume(AudioManager::Instance().IsBgmMute() ? 0 : 1);
  SetGauge(Values().TimeValue);
  // Each bonus owned counts as one, giving 0, 1 or 2 lives.
  bonusLife = HasAlbumBonus(AlbumBonus::RhythmLife) + HasAlbumBonus(AlbumBonus::RhythmSecondLife);
  RefreshBonusLifeUI();
  txScore->SetNumber(iScore);
  txRound->SetText(RoundText(iRound));
}

void RhythmManager::OnClickIntroSkip() {
  btSkip->Hide();
  animIntro->Play("Rhythm_LodingEnd");
}

void RhythmManager::IntroEnd() {
  // Lets only the first call through, since a second one would start another round beside the
  // running one.
  if (std::exchange(isGameStart, true)) return;
  animIntro->Hide();
  btPause->Show();
  RoundStart();
}

// --- Rounds and the song ---

void RhythmManager::RoundStart() {
  if (isGameEnd) return;
  for (const Ref<Text>& text : {txRound, txRoundBanner}) text->SetText(RoundText(iRound));
  RoundGroup->Show();
  PlaySound("SFX/Rhythm/Rhythm_SFX_Round");

  const float lastSpeed = std::exchange(fAudioRatio, SpeedOfRound(iRound));
  for (const Ref<Text>& text : {txRatio, txChangeSpeed}) text->SetText(Format("x{0:0.#}", fAudioRatio));
  // The speed-up sign shows only when this round is faster than the last, which is why the old
  // ratio is kept by the exchange above.
  objChangeSpeed->SetActive(fAudioRatio > lastSpeed);
  SetGauge(fCurrentTime + Values().RoundTime);
  StartRoutine(NoteStart());
}

Routine RhythmManager::NoteStart() {
  // Game time runs on for a frame after the pause button, and scheduling the song would undo its pause.
  while (isPaused) co_await NextFrame();
  // Two readings of one moment: the audio source needs the raw clock, while notes use play time
  // without pauses. With the clock at 100, 5 s paused so far and a lead of, say, 2 s, the song is
  // scheduled for 102 and songStart is 97.
  const double songStartClock = AudioClock() + kNoteAppearLeadTime;
  const double songStart = songStartClock - dAccumulatedPauseTime;
  audioSource->Stop();
  // The song's pitch and the notes' due times use the same ratio, so a faster song gets equally
  // faster notes.
  audioSource->SetPitch(fAudioRatio);
  audioSource->PlayScheduled(songStartClock);

  std::vector<Rhythm_NoteData> chart = RowsWhere(&Rhythm_NoteData::GroupID, ChartOfRound(iRound));
  if (chart.empty()) {
    LogError("해당 GroupID[{0}]에 대한 노트 데이터가 없습니다.", ChartOfRound(iRound));
    // Ends the chain of rounds: no notes come and no next round starts, while the gauge goes on
    // draining to the end of the game.
    co_return;
  }
  // The loop below waits for one row after another, so a row out of order would hold back earlier
  // notes. Rows with an equal Num keep their order in the table.
  std::stable_sort(chart.begin(), chart.end(), [](const auto& a, const auto& b) { return a.Num < b.Num; });
  for (const Rhythm_NoteData& row : chart) {
    // Because the song itself starts one lead time from now, even a note due at its very beginning
    // gets its full time on the way.
    const double spawnTime = songStart + DueTime(row.Num, fAudioRatio) - kNoteAppearLeadTime;
    while (GetPlayTime() < spawnTime) co_await NextFrame();
    for (const ChartNote& note : NotesAt(chart, row)) CreateNote(note, songStart);
  }

  co_await Seconds(kLastNoteWait);
  // Holds the gauge still until the next round begins.
  isRoundNext = true;
  co_await Seconds(kBetweenRounds);
  isRoundNext = false;
  ++iRound;
  RoundStart();
}

double RhythmManager::GetPlayTime() const {
  // Play time stands still during a pause and goes on from there: paused at 50 and resumed at 58,
  // it reads 52 when the clock is at 60.
  return (isPaused ? dPauseStartDspTime : AudioClock()) - dAccumulatedPauseTime;
}

void RhythmManager::OnPaused() {
  isPaused = true;
  dPauseStartDspTime = AudioClock();
  audioSource->Pause();
}

void RhythmManager::OnResumed() {
  if (IsLeaving()) return;
  // Adds the whole length of this pause, which takes it out of every later reading of GetPlayTime.
  dAccumulatedPauseTime += AudioClock() - dPauseStartDspTime;
  isPaused = false;
  audioSource->Resume();
}

// --- Notes on their way ---

void RhythmManager::CreateNote(const ChartNote& chartNote, double songStart) {
  const double headDue = DueTime(chartNote.slot, fAudioRatio);
  // The length is the distance travelled between the due times of head and tail, so the tail
  // arrives just when it is due.
  const float length = static_cast<float>(DueTime(chartNote.endSlot, fAudioRatio) - headDue) * kNoteSpeed;
  Node& line = *LaneOf(chartNote.isLeft).transNoteLine;
  RhythmTabNote& note = *line.Add(ui::Make<RhythmTabNote>(RhythmNoteView, chartNote.isLeft, chartNote.value, length))
                             .Get<RhythmTabNote>();
  note.dueTime = songStart + headDue;
  notes.push_back(note);
  comingNotes.push_back({note});
  // The second mark stands for the tail, which enters the zone and is judged apart from the head.
  if (note.IsLong()) comingNotes.push_back({note, true});
  // Placed at once, so the note is not drawn at its starting position before the next MoveNotes.
  note.MoveTo(shownTime);
}

void RhythmManager::Update() {
  FollowKey(Key::Left, *LaneOf(true).button);
  FollowKey(Key::Right, *LaneOf(false).button);
  if (isGameEnd || isPaused) return;
  MoveNotes();
  WatchJudgeZone();
  VibrateWhileHeld();
}

void RhythmManager::MoveNotes() {
  shownTime += Time::RealDelta();
  const double gap = GetPlayTime() - shownTime;
  // A gap of 0.01 s is closed by 0.001 s in this frame, too little to see, while one of 0.05 s, as
  // after a stall, is jumped in full.
  shownTime += std::abs(gap) > kWidestClockGap ? gap : gap * kClockPull;
  for (const Ref<RhythmTabNote>& note : notes) note->MoveTo(shownTime);
}

void RhythmManager::WatchJudgeZone() {
  // The test also does the moving: a mark that has come within reach goes into enterNotes and is
  // erased here, so it enters just once.
  std::erase_if(comingNotes, [this](const Mark& mark) {
    if (mark.Height() > kJudgeZoneReach) return false;
    enterNotes.push_back(mark);
    // The dancers' delay shrinks as the song speeds up: 0.2 s at speed 1 and 0.1 s at 1.5. The
    // values are copied because the note may be judged and destroyed before the delay is over.
    After((2 - fAudioRatio) * kDancerDelay, [this, isLeft = mark.note->isLeft, value = mark.note->eRhythmNoteDetail,
                                             isTail = mark.isTail] { stage->MoveDancers(isLeft, value, isTail); });
    return true;
  });
  std::erase_if(enterNotes, [this](const Mark& mark) {
    if (mark.Height() >= -kJudgeZoneReach) return false;
    // A long note's head leaves without a miss. Its tail is still to come and is the one that
    // counts, so an ignored long note costs one miss and not two.
    if (!mark.IsLongHead()) {
      mark.note->GetNode().grey = true;
      OnMiss(mark.note->isLeft);
    }
    return true;
  });
  std::erase_if(notes, [](const Ref<RhythmTabNote>& note) { return note->DestroyIfGone(); });
}

void RhythmManager::VibrateWhileHeld() {
  fVibWaitTime += Time::Delta();
  const bool isButtonDown = LaneOf(true).button->IsPressed() || LaneOf(false).button->IsPressed();
  // Time also builds up while no button is down, so a press after a rest vibrates at once and a
  // held one every 0.2 s.
  if (fVibWaitTime < kHoldVibrationEvery || !isButtonDown) return;
  VibrationManager::Instance().Vibrate(kHoldVibrationMs, kHoldVibrationStrength);
  fVibWaitTime = 0;
}

// --- Judging ---

const RhythmManager::Mark* RhythmManager::FirstInZone(bool isLeft) const {
  // Marks are added as they enter, so the first match is the one that has been in the zone
  // longest.
  for (const Mark& mark : enterNotes) {
    if (mark.note->isLeft == isLeft) return &mark;
  }
  return nullptr;
}

void RhythmManager::OnClickButtonDown(bool isLeft) {
  if (isGameEnd || isPaused) return;
  LaneOf(isLeft).objPressed->Show();
  // Fills the wait, so a press with a mark in the zone vibrates without waiting out the interval.
  if (!enterNotes.empty()) fVibWaitTime = kHoldVibrationEvery;
  const Mark* mark = FirstInZone(isLeft);
  if (!mark) return;
  LaneOf(isLeft).fxTouch->Play();
  stage->MovePlayer(isLeft, mark->note->eRhythmNoteDetail, mark->isTail);
  // Passed by value, since JudgeMark erases from enterNotes, the very list that this pointer
  // points into.
  JudgeMark(*mark);
}

void RhythmManager::OnClickButtonUp(bool isLeft) {
  // Done before the check, so a button let go during a pause does not stay lit.
  LaneOf(isLeft).objPressed->Hide();
  if (isGameEnd || isPaused) return;
  for (const Ref<RhythmTabNote>& note : notes) {
    if (note->isLeft == isLeft) note->OnEffectSetActive(false);
  }
  const Mark* mark = FirstInZone(isLeft);
  if (!mark) return;
  LaneOf(isLeft).fxTouch->Play();
  stage->MovePlayer(isLeft, mark->note->eRhythmNoteDetail, mark->isTail);
  // Letting go is judged only for a tail. For a head or a short note it just moves the player's
  // figure.
  if (mark->isTail) JudgeMark(*mark);
}

// The head of a long note stays in the zone; anything else is used up.
void RhythmManager::JudgeMark(Mark mark) {
  OnScore(mark.Height() / kCanvasUnitsPerWorldUnit, mark.note->isLeft);
  if (mark.IsLongHead()) return mark.note->OnEffectSetActive(true);
  // Takes out every mark of the note, so a head still in the zone goes along with its tail. Both
  // lists must drop the note before its node is destroyed.
  std::erase_if(enterNotes, [&](const Mark& other) { return other.note == mark.note; });
  std::erase(notes, mark.note);
  mark.note->GetNode().Destroy();
}

void RhythmManager::OnScore(float distance, bool isLeft) {
  const ERhythmFeedBack judgement = Judge(distance);
  if (judgement == ERhythmFeedBack::Bad) {
    BreakCombo();
    PlaySound("SFX/Rhythm/Rhythm_SFX_Bad");
  } else {
    // Raised before the points are worked out, so a hit is paid with itself included in the combo.
    // The counter pops up from the second hit on.
    txCombo->SetNumber(++iCombo);
    if (iCombo > 1) Replay(*objCombo);
    PlaySound("SFX/Rhythm/Rhythm_SFX_Hit");
  }
  iScore += PointsFor(judgement, iCombo, Values(), Rows<Rhythm_Combo>());
  txScore->SetText(Format("{0:#,##0}", iScore));
  // Capped at TimeValue, so hits on a full gauge store nothing extra.
  SetGauge(std::min(fCurrentTime + GaugeChangeFor(judgement, Values()), Values().TimeValue));
  ShowJudgement(judgement, isLeft);
}

void RhythmManager::OnMiss(bool isLeft) {
  Replay(*imgGaugeDownAlert);
  ShowJudgement(ERhythmFeedBack::Miss, isLeft);
  PlaySound("SFX/Rhythm/Rhythm_SFX_Miss");
  BreakCombo();
  SetGauge(fCurrentTime + GaugeChangeFor(ERhythmFeedBack::Miss, Values()));
  stage->RestPlayer(isLeft);
}

void RhythmManager::ShowJudgement(ERhythmFeedBack judgement, bool isLeft) {
  for (const auto& [shown, feedBack] : LaneOf(isLeft).feedBacks) feedBack->Hide();
  LaneOf(isLeft).feedBacks[judgement]->Show();
  stage->OnMonitor(judgement);
}

// A bonus life is spent in its place.
void RhythmManager::BreakCombo() {
  // With one life and a combo of 12, the first failure leaves 12 standing and uses the life, and
  // the next sets the combo to 0.
  if (bonusLife > 0) {
    --bonusLife;
    RefreshBonusLifeUI();
    Replay(*objBonusFailGroup);
  } else {
    iCombo = 0;
    objCombo->Hide();
  }
}

void RhythmManager::RefreshBonusLifeUI() {
  for (int i = 0; i < kMostBonusLives; ++i) lifeGroups[i]->SetActive(i < bonusLife);
}

// --- The gauge and the end ---

void RhythmManager::SetGauge(float value) {
  fCurrentTime = value;
  // Only the bar is limited to its range. The value itself may fall below zero, which FixedUpdate
  // takes as the end.
  imgGauge->fillAmount = InverseLerp(0, Values().TimeValue, value);
  imgGauge->color = imgGauge->fillAmount < kLowGauge ? theme::kAlert : theme::kGreen;
}

void RhythmManager::FixedUpdate() {
  if (!isGameStart || isGameEnd || isRoundNext || isPaused) return;
  // The drain grows with the song's speed: at 1.5, two seconds cost three times TimeValue_Second.
  SetGauge(fCurrentTime - Values().TimeValue_Second * Time::Delta() * fAudioRatio);
  if (fCurrentTime <= 0) GameEnd();
}

void RhythmManager::GameEnd() {
  // Set first, as presses, note movement and the drain all check it, and GameEnd is thus reached
  // once. Stopping the routines then ends the round in progress, so no more notes or rounds
  // follow.
  isGameEnd = true;
  StopAllRoutines();
  audioSource->Stop();
  PlaySound("SFX/Rhythm/Rhythm_SFX_GameOver");
  btPause->Hide();
  objFail->Show();
  AfterReal(kGameOverSeconds, [this] { GameResult(); });
}

void RhythmManager::GameResult() {
  objFail->Hide();
  // The payout takes the score and the round that was reached, counting the unfinished one.
  OpenResult(PayOut(pack, {.score = static_cast<double>(iScore), .count = static_cast<double>(iRound)}));
  TrophyCheckAllSoon(iScore);
}

}  // namespace zorvane
