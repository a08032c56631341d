/*
 * Times two runs of one watch and multiplies their last digits against two numbers drawn for the
 * rival. OnStarted fills the rival's line, and FirstInit then offers the start button. Each start
 * and stop pair adds one number to the player's line, and the second stop compares the products.
 */
#include "sidegames/games/stopwatch_game.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "foundation/sprite_manager.h"
#include "foundation/user_manager.h"
#include "platform/device.h"
#include "platform/format.h"

namespace zorvane {
namespace {

constexpr int kRuns = 2;
constexpr float kLongestRunSeconds = 3600;
constexpr double kVerdictDelay = 0.8;

int RivalProfile(int playersProfile) {
  std::vector<int> iOtherProfileIDs{53, 64, 72};
  // A player who uses 64 meets 53 or 72. At most one entry is removed, so the list is not empty
  // when Pick runs.
  std::erase(iOtherProfileIDs, playersProfile);
  return Random::Pick(iOtherProfileIDs);
}

void Reveal(Text& place, int number) {
  place.SetNumber(number);
  place.GetNode().Get<Animator>()->Play();
}

}  // namespace

void DuelLine::Add(int number) {
  product *= number;
  // Empty text marks the first place as free, so the view must create it blank. Adding 7 and then
  // 8 takes the product from 1 to 7 to 56.
  if (txNum1->GetText().empty()) return Reveal(*txNum1, number);
  Reveal(*txNum2, number);
  Reveal(*txResult, product);
}

void PopupBoxLuloStopWatch::SetUp() {
  txClock->SetText(Format("{0:HH:mm}", Device::Current().LocalNow()));
  txTimer->SetText(WatchReading().Text());
  const int profile = User().userInfo.equipProfileID;
  player->imgProfile->SetSprite(SpriteManager::GetSpriteProfile(profile));
  rival->imgProfile->SetSprite(SpriteManager::GetSpriteProfile(RivalProfile(profile)));
}

void PopupBoxLuloStopWatch::OnStarted() {
  for (int run = 0; run < kRuns; ++run) rival->Add(Random::Range(1, static_cast<int>(Values().Value1)));
  SideGame::OnStarted();
}

void PopupBoxLuloStopWatch::FirstInit() { SetTimerOn(false); }

void PopupBoxLuloStopWatch::SetTimerOn(bool on) {
  isTimerOn = on;
  objStart->SetActive(!on);
  objStop->SetActive(on);
  objArrow->SetActive(!on && iRound < kRuns);
}

void PopupBoxLuloStopWatch::OnClickTimerStart() {
  if (!IsRunning() || isTimerOn) return;
  // fTimer is not reset, so the second run continues from the first stop.
  ++iRound;
  SetTimerOn(true);
  animWatch->Play();
  PlaySound("SFX/Default/Common_Toggle");
  StartTimerSound("SFX/Common/Common_SFX_Timer2");
}

void PopupBoxLuloStopWatch::Update() {
  if (!IsRunning() || !isTimerOn) return;
  fTimer += Time::Delta();
  if (fTimer > kLongestRunSeconds) return Lose();
  txTimer->SetText(WatchReading::At(fTimer).Text());
  // One full clockwise turn per second: 0.25 seconds gives -90 degrees.
  objHand->rotation = -360 * fTimer;
}

void PopupBoxLuloStopWatch::OnClickTimerStop() {
  if (!IsRunning() || !isTimerOn) return;
  SetTimerOn(false);
  StopTimerSound();
  // Read from the same fTimer that Update last displayed, so the digit counted is the one on the
  // watch.
  player->Add(WatchReading::At(fTimer).iMsLast);
  animWatch->Play();
  PlaySound("SFX/Common/Common_SFX_Stamp");
  if (iRound < kRuns) return;

  // A tie wins. A stop ending in 0 makes the player's product 0, which loses because the rival's
  // numbers start at 1.
  const bool isWon = player->Product() >= rival->Product();
  Settle(isWon);
  After(kVerdictDelay, [this, isWon] { isWon ? Win() : Lose(); });
}

}  // namespace zorvane
