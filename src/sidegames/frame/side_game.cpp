/*
 * Runs a side game as a sequence of phases, from the guide through the intro and the play to a
 * single outcome. Awake loads the values and hooks up the animation ends, the start button spends
 * the visit, and the end of the intro hands control to FirstInit. Win and Lose both pass through
 * End, which lets just the first of them take effect. A win is recorded and its prize made owed by
 * SecureWin, while showing the prize is a pending payout that runs after a short cheer or when the
 * popup closes.
 */
#include "sidegames/frame/side_game.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/json_manager.h"
#include "foundation/user_manager.h"
#include "foundation/widgets/reward_widgets.h"
#include "hunt/quests/quest_wait.h"
#include "startup/backend_manager.h"
#include "strings/quests.h"
#include "strings/side_games.h"

namespace zorvane {
namespace {

constexpr double kCheerSeconds = 1;

}  // namespace

void SideGame::Awake() {
  const int level = PlayedLevel();
  gameValueJson = ValuesOf(gameID, level);
  // Without values the guide stays up, and OnClickGameStart refuses to start, so Values() is not
  // read through a null pointer during play.
  if (!gameValueJson) return;

  constexpr StringId kLevelNames[] = {Str::SideGameEasy, Str::SideGameNormal, Str::SideGameHard};
  // The clamp keeps the index inside the array whatever a game's own PlayedLevel returns; level 2
  // gives index 1, the normal name.
  txLevel->SetText(Localize(kLevelNames[std::clamp(level, kEasiestLevel, kHardestLevel) - kEasiestLevel]));
  ShowPrize();
  PlayGroup->InitData([this] {
    if (phase == Phase::Intro) phase = Phase::Running;
    FirstInit();
  });
  FailGroup->InitData([this] { Dismiss(); });
  SetUp();
}

void SideGame::ShowPrize() {
  const PLuloShopData* visit = PendingVisit();
  const Lulo_RewardData* prize = visit ? FindRow(&Lulo_RewardData::RewardID, visit->rewardID) : nullptr;
  if (prize) ShowPrizeOnGuide(ToReward(*prize));
}

void SideGame::ShowPrizeOnGuide(const FO_RewardData& prize) {
  objPrize->GetInChildren<UIRewardGroup>()->InitData(prize);
  objPrize->Show();
}

void SideGame::OnClickGameStart() {
  if (!gameValueJson || phase != Phase::Guide) return;
  phase = Phase::Intro;
  objGuide->Hide();
  PlayGroup->Show();
  PlaySound("SFX/LuloShop/LS_SFX_ReadyGo");
  OnStarted();
}

void SideGame::OnLost() {
  RecordLoss(gameID);
  // The game used the visit up, and the next one is already on its way.
  const PLuloShopData* next = PendingVisit();
  if (!next) return;
  // A visit that is already due would give a negative wait, so the wait stops at zero.
  const TimeSpan wait = std::max(next->dtGetTime() - User().nowTime(), TimeSpan());
  txComeBack->SetText(Format("{0} {1}", Localize(Str::WaitVisitLine), WaitText(wait)));
  txComeBack->GetNode().Parent()->Show();
}

void SideGame::OnStarted() {
  // UseVisit erases the visit, so its reward id is kept here for SecureWin to look up the prize.
  rewardID = UseVisit();
  BackendManager::Instance().LogAnalyticsEvent(startEvent);
}

void SideGame::OnClickClose() {
  if (gameID != SideGameId::Quiz) BackendManager::Instance().LogAnalyticsEvent(EAnalyticsLogEvent::lulo_play_x_btn);
  Dismiss();
}

void SideGame::Close() {
  StopTimerSound();
  // A win still waiting for its clip is completed now. Win leaves a pending payout, which PayOut
  // then runs at once instead of after the cheer.
  if (phase == Phase::WinDue) Win();
  PayOut();
}

void SideGame::Settle(bool isWon) {
  phase = isWon ? Phase::WinDue : Phase::LossDue;
  StopTimerSound();
  if (isWon) SecureWin();
}

bool SideGame::End() {
  StopTimerSound();
  // The phase is swapped and the old one tested in one step, so a second call gets false.
  return std::exchange(phase, Phase::Over) != Phase::Over;
}

void SideGame::Win() {
  if (!End()) return;
  imgSuccessDone->Show();
  PlaySound("SFX/Common/Common_SFX_Success");
  OnWon();
}

void SideGame::Lose() {
  if (!End()) return;
  FailGroup->Show();
  PlaySound("SFX/Common/Common_SFX_Fail");
  OnLost();
}

void SideGame::WinAfterClip(std::string_view clip) {
  Settle(true);
  // Replaces the handler from Awake, which would otherwise call FirstInit again at the clip's end.
  // It must be in place before the clip plays.
  PlayGroup->InitData([this] { Win(); });
  animPlay->Play(clip);
}

void SideGame::SecureWin() {
  // Both Settle and OnWon get here for the same win; the flag keeps the level from rising twice.
  if (std::exchange(isWinSecured, true)) return;
  RecordWin(gameID);
  if (const Lulo_RewardData* prize = PrizeOf(gameID, rewardID)) offer = OfferPrize(*prize);
}

void SideGame::OnWon() {
  SecureWin();
  PayOutSoon([this] {
    if (offer) ShowPopup(PopupBoxType::PopupBoxLuloShopReward, *std::exchange(offer, std::nullopt));
    Dismiss();
  });
}

void SideGame::PayOutSoon(Action payout) {
  pendingPayout = std::move(payout);
  After(kCheerSeconds, [this] { PayOut(); });
}

void SideGame::PayOut() {
  // The action is taken out before it runs, so the cheer timer and Close cannot both run it, even
  // though the payout itself calls Dismiss.
  if (const Action payout = std::exchange(pendingPayout, {})) payout();
}

void SideGame::StartTimerSound(std::string_view sound) {
  StopTimerSound();
  AudioManager::Instance().PlaySFXLoop(sound, [this](Ref<AudioSource> channel) { audioSourceTimer = channel; });
}

void SideGame::StopTimerSound() {
  if (const Ref<AudioSource> channel = std::exchange(audioSourceTimer, {})) channel->Stop();
}

}  // namespace zorvane
