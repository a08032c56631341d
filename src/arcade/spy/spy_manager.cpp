/*
 * Runs the spy game from the intro to the result. The end of each intro clip starts the next step,
 * down to the round banner, whose end sets isStart; from then on FixedUpdate opens doors at random
 * intervals. Doors report back through AddScore, OnAttacked, OnFail and the RoundCheck callback,
 * which starts the next round once the round's openings are used up and all doors are shut. Losing
 * the last life starts Die, and isGameEnd then blocks further rounds and losses.
 */
#include "arcade/spy/spy_manager.h"

#include "arcade/frame/album_bonus.h"
#include "arcade/frame/node_pool.h"
#include "arcade/frame/play_widgets.h"
#include "arcade/spy/spy_rules.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/vibration_manager.h"
#include "platform/format.h"

namespace zorvane {
namespace {

constexpr float kFirstDoorDelay = 1;

// The last life: the other doors shut, the failing one plays on in slow motion, and the result follows.
constexpr double kOtherDoorsDelay = 0.3;
constexpr double kSlowMotionDelay = 0.45;
constexpr float kSlowMotionScale = 0.15f;
constexpr double kSlowMotionSeconds = 0.6;
constexpr double kResultDelay = 0.65;
constexpr int kDeathVibrationMs = 50;
constexpr int kDeathVibrationStrength = 100;

std::string PointsText(int points) { return Format("{0:#,##0}", points); }

}  // namespace

void SpyManager::StartGame() {
  animStartProduction->InitData([this] { OnClickIntroSkip(); });
  animPlayIntro->InitData([this] { IntroWait(); });
  RoundGroup->InitData([this] { isStart = true; });
  AfterFirstGuide([this] { objIntro->Show(); });
  AudioManager::Instance().PlayBGM("BGM/BGM_Ziz007");

  for (const Ref<SpyDoorObject>& door : spyDoorObjects) door->FirstInit(*this, [this] { RoundCheck(); });
  // The highest round number counts here, not the number of rows; RoundCheck goes no further than
  // that.
  for (const SPY_RoundData& round : Rows<SPY_RoundData>()) maxRound = std::max(maxRound, round.Round);
  TakeRoundRows();

  // Each bonus adds 0 or 1, so the play starts with 0 to 2 bonus lives.
  iBonusLife = HasAlbumBonus(AlbumBonus::SpyLife) + HasAlbumBonus(AlbumBonus::SpySecondLife);
  for (int i = 0; i < kMostBonusLives; ++i) objBonusLifes[i]->SetActive(i < iBonusLife);
  txScore->SetText(PointsText(iScore));
  ShowCombo();
}

void SpyManager::OnClickIntroSkip() {
  objIntro->Hide();
  objPlay->Show();
}

void SpyManager::IntroWait() {
  // The timer runs only while isStart is set, so this second begins after the banner of the first
  // round.
  nextOpenTime = kFirstDoorDelay;
  AnnounceRound();
}

// A round that a table lacks is played by the rows of the one before.
void SpyManager::TakeRoundRows() {
  if (const SPY_RoundData* row = FindRow(&SPY_RoundData::Round, iRound)) roundDataJson = row;
  if (const SPY_ScoreData* row = FindRow(&SPY_ScoreData::Round, iRound)) scoreDataJson = row;
  openDoorCount = roundDataJson->GoalDoorOpenCount;
  for (const Ref<Text>& text : {txRound, txDPRound}) text->SetText(RoundText(iRound));
}

void SpyManager::AnnounceRound() {
  isStart = false;
  RoundGroup->Show();
  PlaySound("SFX/Ziz007/Ziz007_SFX_Round");
}

void SpyManager::Update() {
  const bool canShoot = objPlay->IsActiveSelf() && !isGameEnd && Time::Scale() > 0;
  // MarkPress is called only when shooting is allowed, so a press at a time scale of 0 leaves no
  // mark.
  if (canShoot && transRPFxGroup->MarkPress()) PlaySound("SFX/Ziz007/Ziz007_SFX_Shot");
}

void SpyManager::FixedUpdate() {
  if (IsLeaving()) isStart = false;
  if (!isStart) return;
  nextOpenTime -= Time::Delta();
  if (nextOpenTime > 0) return;
  // Drawn anew even if OpenDoor then opens nothing, so a refused try waits for a whole new
  // interval.
  nextOpenTime = Random::Range(roundDataJson->DoorMin, roundDataJson->DoorMax);
  OpenDoor();
}

void SpyManager::OpenDoor() {
  std::vector<Ref<SpyDoorObject>> closed = spyDoorObjects;
  // erase_if leaves the shut doors in the list and returns how many it removed, which is the
  // number of open ones.
  const int openCount = static_cast<int>(std::erase_if(closed, [](const auto& door) { return door->IsOpen(); }));
  if (openCount >= roundDataJson->MaxDoorCount || openDoorCount <= 0 || closed.empty()) return;
  --openDoorCount;
  Random::Pick(closed)->DoorOpen(*roundDataJson, *scoreDataJson);
}

void SpyManager::RoundCheck() {
  const auto isOpen = [](const Ref<SpyDoorObject>& door) { return door->IsOpen(); };
  if (isGameEnd || openDoorCount > 0 || std::any_of(spyDoorObjects.begin(), spyDoorObjects.end(), isOpen)) return;
  // The last round repeats until the lives are gone.
  iRound = std::min(iRound + 1, maxRound);
  TakeRoundRows();
  AnnounceRound();
}

void SpyManager::AddScore(int points, Vec2 world, std::optional<float> percent) {
  // Without a percentage the points are added as they are and the combo stays.
  if (percent) {
    points = CountIntoCombo(iCombo, points, *percent, FirstRow<SPY_ConstValue>());
    ShowCombo();
  }
  iScore += points;
  txScore->SetText(PointsText(iScore));
  OnScorePool(points, world);
  TrophyCheck(iScore);
}

void SpyManager::ShowCombo() {
  objCombo->SetActive(iCombo >= kSpyComboFrom);
  objCombo->Get<Animator>()->Play();
  txCombo->SetNumber(iCombo);
}

void SpyManager::OnScorePool(int points, Vec2 world) {
  SpyDoorScore& score =
      TakeFree(doorScores, *transScoreUIGroup, [] { return ui::Make<SpyDoorScore>(SpyDoorScoreView); });
  score.txScore->SetText(PointsText(points));
  ReplayAt(score.GetNode(), world);
}

void SpyManager::OnAttacked() {
  Replay(*animFailGroup);
  PlaySound("SFX/Ziz007/Ziz007_SFX_Splash");
}

void SpyManager::OnFail(SpyDoorObject& door) {
  if (isGameEnd) return;
  iCombo = 0;
  ShowCombo();
  // Bonus lives go first. The count is lowered before it serves as the index, so with two left the
  // mark at index 1 plays and one life remains.
  const Ref<Animator>& lostMark = iBonusLife > 0 ? objBonusLifes[--iBonusLife] : objLifes[--iLife];
  lostMark->Play();
  if (iLife > 0) return PlaySound("SFX/Ziz007/Ziz007_SFX_LifeDown");
  StartRoutine(Die(door));
}

// The Ref is taken by value, so the coroutine holds its own copy across the waits and does not
// depend on the caller's argument.
Routine SpyManager::Die(Ref<SpyDoorObject> failingDoor) {
  isStart = false;
  isGameEnd = true;
  btPause->Hide();
  AudioManager::Instance().PlayBGM("");
  PlaySound("SFX/Ziz007/Ziz007_SFX_PlayerDie");

  co_await Seconds(kOtherDoorsDelay);
  for (const Ref<SpyDoorObject>& door : spyDoorObjects) {
    if (door != failingDoor) door->AllOff();
  }
  VibrationManager::Instance().Vibrate(kDeathVibrationMs, kDeathVibrationStrength);
  co_await Seconds(kSlowMotionDelay);
  Time::SetScale(kSlowMotionScale);
  // Real seconds, as 0.6 scaled ones would last 4 s at this speed; the game itself moves on by
  // just 0.09 s meanwhile.
  co_await RealSeconds(kSlowMotionSeconds);
  Time::SetScale(1);
  co_await RealSeconds(kResultDelay);

  failingDoor->AllOff();
  OpenResult(PayOut(pack, {.score = static_cast<double>(iScore), .count = static_cast<double>(iRound)}));
}

}  // namespace zorvane
