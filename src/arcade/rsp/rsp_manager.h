// The rock-paper-scissors game. Both hands are dealt by chance; the player only judges, before the gauge runs out,
// whether their own wins, loses or draws. Right answers lead on to faster frogs, and one mistake ends the play.
#pragma once

#include "arcade/frame/arcade_game.h"
#include "arcade/rsp/rsp_hands_group.h"
#include "foundation/theme/meters.h"
#include "foundation/widgets/anim_end_event.h"

namespace zorvane {

class RSPManager : public ArcadeGame {
 public:
  RSPManager() : ArcadeGame(EGamePackType::TreeFrogRSP) {}

  void Update() override;

  void OnClickStart();
  void OnClickWin();
  void OnClickLose();
  void OnHandShake();

  bool IsAnswerOpen() const { return isInputUserResult; }

  std::vector<Ref<Node>> roundNPCImages;  // from round 1 on; the last stays for all later rounds
  Ref<Animator> animOpponent;
  Ref<Node> StartGuideGroup;
  Ref<AnimEndEvent> objPlay;
  Ref<Animator> animPlay;
  Ref<RSPHandsGroup> rspHandsGroup;
  Ref<Gauge> imgGauge;
  Ref<Button> btWin;
  Ref<Button> btLose;
  Ref<Node> objDrawGuideGroup;

  Ref<Text> txRound;
  Ref<Text> txNpcInfo;
  Ref<Text> txTotalScore;
  Ref<Text> txWinCount;
  Ref<Node> LifeGroup;

  Ref<Node> winGroup;
  Ref<Text> txAddScore;
  Ref<Node> comboGroup;
  Ref<Text> txCombo;
  Ref<Node> roundGroup;
  Ref<Text> txRoundAnim;
  Ref<Node> objBonusFailGroup;
  Ref<Node> loseGroup;
  Ref<Node> txTimeout;

 private:
  void StartGame() override;
  void ShowRound();
  void ShowScore();
  void ShowTimeLeft(float share);

  void OnRSPCreate();
  void OpenAnswerWindow();
  void WinLoseResultCheck(ERSPResult answer);
  Routine GameWinAndWait();
  void LoseTurn(bool isTimeOver);
  void OpenResultPopup(bool isTimeOver);

  const RSP_RoundData* roundDataJson = nullptr;
  RSPScore score;
  bool isBonusLife = false;

  ERSPResult rightAnswer = ERSPResult::Draw;
  RSPAnswerReader answerReader;
  bool isInputUserResult = false;
  float fUserResultTime = 0;  // seconds left to answer
};

// The scene and its guide.
void RegisterRspGame();

}  // namespace zorvane
