/*
 * Runs a race to tap numbered papers in order. StartGame prepares the papers and the intro, whose
 * end or skip leads through the first guide to the countdown; then OnClickPaper checks taps
 * against `numbers` until none are left, and OnGameEnd stops the clock and hands the time on to
 * GameResult. Time is measured from dtStartTime, not added up frame by frame, and isGameEnd shuts
 * out both taps and the running clock while it is true.
 */
#include "arcade/waitlist/waitlist_manager.h"

#include "arcade/frame/album_bonus.h"
#include "arcade/frame/arcade_rules.h"
#include "arcade/frame/effects.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/user_manager.h"
#include "foundation/vibration_manager.h"
#include "platform/format.h"

namespace zorvane {
namespace {

constexpr const char* kPlayTimeFormat = "{0:00}:{1:00}<size=-30><color=#cccccc>:{2:000}";
constexpr int kCountdownSeconds = 3;
constexpr double kWrongTapLock = 0.2;
constexpr int kWrongVibrationMs = 50;
constexpr int kWrongVibrationStrength = 60;

}  // namespace

WaitlistManager::WaitlistManager() : ArcadeGame(EGamePackType::Waitlist) { pauseHidesPlay = true; }

void WaitlistManager::StartGame() {
  animStartProduction->InitData([this] { OnClickIntroSkip(); });
  for (const Ref<WaitlistPaper>& paper : waitlistPapers) {
    paper->FirstInit(WaitlistPaperLook(Random::Range(0, kWaitlistPaperLooks)),
                     [this](WaitlistPaper& tapped) { OnClickPaper(tapped); });
  }
  txNextNumber->SetNumber(numbers.Current());
  txPlayTime->SetText(PlayTimeText({}, kPlayTimeFormat));
  ShowMood(WaitlistMood::Calm);
  isBonusWaitSecond = HasAlbumBonus(AlbumBonus::WaitlistExtraSecond);
  AudioManager::Instance().PlayBGM("SFX/Waitlist/Waitlist_SFX_WaitPeople");
}

void WaitlistManager::OnClickIntroSkip() {
  objIntro->Hide();
  objPlay->Show();
  AudioManager::Instance().PlayBGM("");
  AfterFirstGuide([this] { StartRoutine(DealAndCountDown()); });
}

// It stands still during a pause, and the clock starts only at its end, so pausing here gains and loses nothing.
Routine WaitlistManager::DealAndCountDown() {
  for (int i = 0; i < kWaitlistPaperCount; ++i) waitlistPapers[i]->InitData(numbers.FirstNumbers()[i]);
  objStartCountGroup->Show();
  // With the bonus the count takes 4 seconds in place of 3, and none of them is charged, as
  // dtStartTime is set after it.
  const int seconds = kCountdownSeconds + (isBonusWaitSecond ? 1 : 0);
  co_await CountDown(txStartCount, seconds, "SFX/Waitlist/Waitlist_SFX_Beep");
  objStartCountGroup->Hide();
  dtStartTime = User().nowTime();
  isGameEnd = false;
  AudioManager::Instance().PlayBGM("SFX/Waitlist/Waitlist_SFX_TimeClock");
}

// A start time ahead of nowTime gives zero, so no negative time reaches the display or the score.
TimeSpan WaitlistManager::Elapsed() const { return std::max(User().nowTime() - dtStartTime, TimeSpan()); }

void WaitlistManager::OnPaused() { dtPauseTime = User().nowTime(); }

// Shifts the start by the length of the pause: started at 100, paused at 130 and resumed at 150,
// it becomes 120 and the elapsed time stays 30.
void WaitlistManager::OnResumed() { dtStartTime = dtStartTime + (User().nowTime() - dtPauseTime); }

void WaitlistManager::Update() {
  // During a pause dtStartTime is not yet shifted, so the elapsed time would count the pause.
  if (isGameEnd || Time::Scale() == 0) return;
  const TimeSpan elapsed = Elapsed();
  txPlayTime->SetText(PlayTimeText(elapsed, kPlayTimeFormat));
  // Called on a change, not per frame, since ShowMood plays the warning.
  if (const WaitlistMood next = MoodAfter(elapsed.TotalSeconds()); next != mood) ShowMood(next);
}

void WaitlistManager::ShowMood(WaitlistMood next) {
  mood = next;
  for (int i = 0; i < std::ssize(waitlistTazzelImages); ++i) waitlistTazzelImages[i]->SetActive(i == ToInt(mood));
  if (mood != WaitlistMood::Calm) PlaySound("SFX/Waitlist/Waitlist_SFX_Warning");
}

void WaitlistManager::OnClickPaper(WaitlistPaper& paper) {
  // For 0.2 s after a wrong tap even a right one is ignored.
  if (isGameEnd || isFailClick) return;
  if (paper.iNumber() != numbers.Current()) return RefusePaper(paper);

  paper.OnAnimSuccess();
  PlaySound("SFX/Waitlist/Waitlist_SFX_Right");
  // The called number may be replaced by a fresh one on the same paper; when none comes, the paper
  // is out of play.
  if (const std::optional<int> fresh = numbers.CallCurrent()) {
    paper.InitData(*fresh);
  } else {
    paper.OnDisablePaper();
  }
  // Comes before Current is read again, as there is no next number to show after the last.
  if (numbers.IsDone()) return OnGameEnd();
  txNextNumber->SetNumber(numbers.Current());
  Replay(txNextNumber->GetNode());
}

void WaitlistManager::RefusePaper(WaitlistPaper& paper) {
  paper.OnAnimFail();
  VibrationManager::Instance().Vibrate(kWrongVibrationMs, kWrongVibrationStrength);
  PlaySound("SFX/Waitlist/Waitlist_SFX_Wrong");
  isFailClick = true;
  After(kWrongTapLock, [this] { isFailClick = false; });
}

void WaitlistManager::OnGameEnd() {
  isGameEnd = true;
  btPause->Hide();
  AudioManager::Instance().PlayBGM("");
  PlaySound("SFX/Waitlist/Waitlist_SFX_Finish");

  // Read once and passed on, so the time shown, the score and the payout agree although nowTime
  // goes on.
  const TimeSpan elapsed = Elapsed();
  const int score = GetScoreFromElapsed(elapsed);
  txPlayTime->SetText(PlayTimeText(elapsed, kPlayTimeFormat));
  txGameOverTime->SetText(txPlayTime->GetText());
  txGameOverScore->SetText(Format("+{0:#,##0}", score));
  GameOverGroup->InitData([this, elapsed] { GameResult(elapsed); });
  GameOverGroup->Show();
  TrophyCheckAllSoon(score);
}

void WaitlistManager::GameResult(TimeSpan elapsed) {
  GameOverGroup->Hide();
  OpenResult(PayOut(pack, {.score = static_cast<double>(GetScoreFromElapsed(elapsed)),
                           .time = elapsed,
                           .experience = CalculateAddExp(elapsed.TotalSeconds())}));
}

}  // namespace zorvane
