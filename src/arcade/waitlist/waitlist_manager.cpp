#include "arcade/waitlist/waitlist_manager.h"

#include "arcade/frame/album_bonus.h"
#include "arcade/frame/arcade_rules.h"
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
constexpr double kTrophyDelay = 1;

AudioManager& Audio() { return AudioManager::Instance(); }

void ShowAndBump(Text& text, int number) {
  text.SetNumber(number);
  text.GetNode().Get<Animator>()->Play();
}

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
  Audio().PlayBGM("SFX/Waitlist/Waitlist_SFX_WaitPeople");
}

void WaitlistManager::OnClickIntroSkip() {
  objIntro->Hide();
  objPlay->Show();
  Audio().PlayBGM("");
  AfterFirstGuide([this] { StartRoutine(CountDown()); });
}

// It stands still during a pause, and the clock starts only at its end, so pausing here gains and loses nothing.
Routine WaitlistManager::CountDown() {
  for (int i = 0; i < kWaitlistPaperCount; ++i) waitlistPapers[i]->InitData(numbers.FirstNumbers()[i]);
  objStartCountGroup->Show();
  for (int count = kCountdownSeconds + (isBonusWaitSecond ? 1 : 0); count > 0; --count) {
    ShowAndBump(*txStartCount, count);
    Audio().PlaySFX("SFX/Waitlist/Waitlist_SFX_Beep");
    co_await Seconds(1);
  }
  objStartCountGroup->Hide();
  dtStartTime = User().nowTime();
  isGameEnd = false;
  Audio().PlayBGM("SFX/Waitlist/Waitlist_SFX_TimeClock");
}

TimeSpan WaitlistManager::Elapsed() const { return std::max(User().nowTime() - dtStartTime, TimeSpan()); }

void WaitlistManager::OnPaused() { dtPauseTime = User().nowTime(); }

void WaitlistManager::OnResumed() { dtStartTime = dtStartTime + (User().nowTime() - dtPauseTime); }

void WaitlistManager::Update() {
  if (isGameEnd || Time::Scale() == 0) return;
  const TimeSpan elapsed = Elapsed();
  txPlayTime->SetText(PlayTimeText(elapsed, kPlayTimeFormat));
  if (const WaitlistMood next = MoodAfter(elapsed.TotalSeconds()); next != mood) ShowMood(next);
}

void WaitlistManager::ShowMood(WaitlistMood next) {
  mood = next;
  for (int i = 0; i < std::ssize(waitlistTazzelImages); ++i) waitlistTazzelImages[i]->SetActive(i == ToInt(mood));
  if (mood != WaitlistMood::Calm) Audio().PlaySFX("SFX/Waitlist/Waitlist_SFX_Warning");
}

void WaitlistManager::OnClickPaper(WaitlistPaper& paper) {
  if (isGameEnd || isFailClick) return;
  if (paper.iNumber() != numbers.Current()) return RefusePaper(paper);

  paper.OnAnimSuccess();
  Audio().PlaySFX("SFX/Waitlist/Waitlist_SFX_Right");
  if (const std::optional<int> fresh = numbers.CallCurrent()) {
    paper.InitData(*fresh);
  } else {
    paper.OnDisablePaper();
  }
  if (numbers.IsDone()) return OnGameEnd();
  ShowAndBump(*txNextNumber, numbers.Current());
}

void WaitlistManager::RefusePaper(WaitlistPaper& paper) {
  paper.OnAnimFail();
  VibrationManager::Instance().Vibrate(kWrongVibrationMs, kWrongVibrationStrength);
  Audio().PlaySFX("SFX/Waitlist/Waitlist_SFX_Wrong");
  isFailClick = true;
  After(kWrongTapLock, [this] { isFailClick = false; });
}

void WaitlistManager::OnGameEnd() {
  isGameEnd = true;
  btPause->Hide();
  Audio().PlayBGM("");
  Audio().PlaySFX("SFX/Waitlist/Waitlist_SFX_Finish");

  const TimeSpan elapsed = Elapsed();
  const int score = GetScoreFromElapsed(elapsed);
  txPlayTime->SetText(PlayTimeText(elapsed, kPlayTimeFormat));
  txGameOverTime->SetText(txPlayTime->GetText());
  txGameOverScore->SetText(Format("+{0:#,##0}", score));
  GameOverGroup->InitData([this, elapsed] { GameResult(elapsed); });
  GameOverGroup->Show();
  After(kTrophyDelay, [this, score] { TrophyCheckAll(score); });
}

void WaitlistManager::GameResult(TimeSpan elapsed) {
  GameOverGroup->Hide();
  OpenResult(PayOut(pack, {.score = static_cast<double>(GetScoreFromElapsed(elapsed)),
                           .time = elapsed,
                           .experience = CalculateAddExp(elapsed.TotalSeconds())}));
}

}  // namespace zorvane
