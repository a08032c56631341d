/*
 * Runs the turns of the game as a chain of callbacks: OnRSPCreate deals and starts the shake, the
 * end event of that clip opens the answer window, and Update counts the window down until an
 * answer or a timeout closes it. A right answer goes on through GameWinAndWait, a wrong one or a
 * timeout through LoseTurn, and both lead back to OnRSPCreate unless the play is over.
 * isInputUserResult is true only while the window is open, and roundDataJson points at the row
 * that sets the speed and the time of the deal.
 */
#include "arcade/rsp/rsp_manager.h"

#include "arcade/frame/album_bonus.h"
#include "arcade/frame/arrow_keys.h"
#include "arcade/frame/effects.h"
#include "arcade/frame/play_widgets.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/vibration_manager.h"
#include "strings/rsp.h"

namespace zorvane {
namespace {

constexpr double kSecondChanceDelay = 1.1;
constexpr double kLossDelay = 0.3;
// Counted from the mistake, like kLossDelay, so the loss is in view for 1 s before the result
// opens.
constexpr double kResultDelay = 1.3;
constexpr int kLossVibrationMs = 50;
constexpr int kLossVibrationStrength = 60;
constexpr int kLastRoundWithHint = 1;

const char* VoiceOf(ERSPResult answer) {
  if (answer == ERSPResult::Draw) return "SFX/TreeFrogRSP/RSP_SFX_Croak";
  return answer == ERSPResult::Win ? "SFX/TreeFrogRSP/RSP_SFX_WinVoice" : "SFX/TreeFrogRSP/RSP_SFX_LoseVoice";
}

// The + 1 takes the upper end as excluded, so that Paper can come up too.
RSPHand DrawHand() { return static_cast<RSPHand>(Random::Range(ToInt(RSPHand::Rock), ToInt(RSPHand::Paper) + 1)); }

}  // namespace

void RSPManager::StartGame() {
  AudioManager::Instance().PlayBGM("BGM/BGM_TreeFrogRSP");
  objPlay->InitData([this] { OpenAnswerWindow(); });
  roundDataJson = &RoundForWins(0);
  isBonusLife = HasAlbumBonus(AlbumBonus::RspLife);
  LifeGroup->SetActive(isBonusLife);
  ShowRound();
  ShowScore();
  ShowTimeLeft(1);
  AfterFirstGuide([this] { StartGuideGroup->Show(); });
}

void RSPManager::ShowRound() {
  const int round = roundDataJson->Round;
  txRound->SetText(RoundText(round));
  txRoundAnim->SetText(txRound->GetText());
  txNpcInfo->SetText(Format("{0} / {1}", Localize(Str::RspOpponentName), Localize(StringId{roundDataJson->MentID})));
  const int opponents = static_cast<int>(roundNPCImages.size());
  for (int i = 0; i < opponents; ++i) roundNPCImages[i]->SetActive(i + 1 == std::min(round, opponents));
  objDrawGuideGroup->SetActive(round <= kLastRoundWithHint);
}

void RSPManager::ShowScore() {
  txWinCount->SetNumber(score.iWin);
  txTotalScore->SetText(Format("{0:#,##0}", score.iTotalScore));
}

// The gauge is green for as long as an answer would still build the combo.
void RSPManager::ShowTimeLeft(float share) {
  imgGauge->fillAmount = Clamp01(share);
  imgGauge->color = share > 0.5f ? theme::kGreen : share > 0.25f ? theme::kGold : theme::kAlert;
}

void RSPManager::OnClickStart() {
  StartGuideGroup->Hide();
  PlaySound("SFX/TreeFrogRSP/RSP_SFX_Start");
  OnRSPCreate();
}

void RSPManager::OnRSPCreate() {
  const RSPHand enemy = DrawHand();
  const RSPHand player = DrawHand();
  rspHandsGroup->OnChangeImage(true, enemy);
  rspHandsGroup->OnChangeImage(false, player);
  rightAnswer = RightAnswer(player, enemy);
  // A press left over from the last turn would otherwise decide this one as soon as the window
  // opens.
  answerReader = {};
  ShowTimeLeft(1);

  objPlay->Show();
  // The value serves as a playback speed: at 2 the hands show after 0.45 s instead of 0.9 s, and
  // the answer window opens that much earlier.
  animPlay->speed = roundDataJson->RSPTime;
  animPlay->Play();
}

void RSPManager::OnHandShake() { PlaySound("SFX/Common/Common_SFX_Tick"); }

void RSPManager::OpenAnswerWindow() {
  PlaySound("SFX/Common/Common_SFX_Pop");
  isInputUserResult = true;
  fUserResultTime = roundDataJson->GaugeTime;
}

void RSPManager::OnClickWin() {
  if (isInputUserResult) answerReader.PressWin();
}

void RSPManager::OnClickLose() {
  if (isInputUserResult) answerReader.PressLose();
}

void RSPManager::Update() {
  FollowKey(Key::Left, *btWin);
  FollowKey(Key::Right, *btLose);
  if (!isInputUserResult) return;

  fUserResultTime -= Time::Delta();
  ShowTimeLeft(fUserResultTime / roundDataJson->GaugeTime);
  // The timeout is checked before the reader, so a press that is still waiting for its partner
  // when the gauge empties counts as no answer.
  if (fUserResultTime <= 0) {
    isInputUserResult = false;
    LoseTurn(true);
  } else if (const std::optional<ERSPResult> answer = answerReader.Advance(Time::Delta())) {
    isInputUserResult = false;
    PlaySound(VoiceOf(*answer));
    WinLoseResultCheck(*answer);
  }
}

void RSPManager::WinLoseResultCheck(ERSPResult answer) {
  if (answer == rightAnswer) {
    StartRoutine(GameWinAndWait());
  } else {
    LoseTurn(false);
  }
}

Routine RSPManager::GameWinAndWait() {
  // The round and the used share must both be taken before roundDataJson moves on to the next row.
  // With 1.5 of 2 seconds left, 25 percent were used.
  const int round = roundDataJson->Round;
  const int points = score.AddWin(round, (1 - fUserResultTime / roundDataJson->GaugeTime) * 100);
  ShowScore();
  txAddScore->SetText(Format("+{0:#,##0}", points));
  comboGroup->SetActive(score.IsCombo());
  txCombo->SetNumber(score.currentCombo);
  animOpponent->Play("Flinch");
  roundDataJson = &RoundForWins(score.iWin);
  co_await ShowUntilDone(winGroup);

  TrophyCheck(score.iWin);
  if (roundDataJson->Round > round) {
    co_await FixedStep();  // none comes while a trophy is shown
    ShowRound();
    PlaySound("SFX/Common/Common_SFX_LevelUp");
    co_await ShowUntilDone(roundGroup);
  }
  OnRSPCreate();
}

void RSPManager::LoseTurn(bool isTimeOver) {
  animOpponent->Play("Gloat");
  // The exchange spends the bonus life in the same step that tests it, so the next mistake ends
  // the play.
  if (!std::exchange(isBonusLife, false)) return OpenResultPopup(isTimeOver);

  LifeGroup->Hide();
  objBonusFailGroup->Show();
  PlaySound("SFX/Default/Common_Denied");
  After(kSecondChanceDelay, [this] { OnRSPCreate(); });
}

void RSPManager::OpenResultPopup(bool isTimeOver) {
  // The payout is settled once, before the delays, and the later callback carries its own copy of
  // the result.
  const ArcadeResult result =
      PayOut(pack, {.score = static_cast<double>(score.iTotalScore), .count = static_cast<double>(score.iWin)});
  After(kLossDelay, [this, isTimeOver] {
    loseGroup->Show();
    txTimeout->SetActive(isTimeOver);
    VibrationManager::Instance().Vibrate(kLossVibrationMs, kLossVibrationStrength);
    PlaySound("SFX/TreeFrogRSP/RSP_SFX_Fail");
  });
  After(kResultDelay, [this, result] { OpenResult(result, [this] { loseGroup->Hide(); }); });
}

}  // namespace zorvane
