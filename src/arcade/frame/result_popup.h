// The popup that ends a play of any arcade game: score, ranking, earnings and the next trophy. What it shows has been
// paid already. Each game has it under a popup type of its own.
#pragma once

#include "arcade/frame/arcade_payout.h"
#include "arcade/frame/arcade_rules.h"
#include "engine/anim/particle_emitter.h"
#include "foundation/popup/popup_box.h"

namespace zorvane {

struct ArcadeColumn;

struct ArcadeResultParam : PopupBoxBaseParam {
  ArcadeResult result;
  Action actExit;
  Action actRestart;  // the new play has been paid for
};

// One line of the ranking.
class WRRecordLine : public Component {
 public:
  void InitData(const RankEntry& entry);

  Ref<Text> txRank;
  Ref<Text> txScore;
  Ref<Image> imgFace;
  Ref<Text> txName;
  Ref<Node> myRankGroup;
};

class ArcadeResultPopup : public Popup<ArcadeResultParam> {
 public:
  void Start() override;
  void Close() override;

  void OnClickClose();
  void OnClickRestart();
  void OnCouponEffectEnd();

  const ArcadeColumn* column = nullptr;
  Ref<Text> txTitle;
  Ref<Text> txGameCoin;
  Ref<Text> txCouponCount;
  Ref<Text> txCount;
  Ref<Text> txScore;
  std::vector<Ref<WRRecordLine>> wrRecordLines;
  Ref<Text> txCouponGetCount;
  Ref<ParticleEmitter> Fx_ParticleReward;
  Ref<Text> txExp;
  Ref<Text> txGetInfo;
  Ref<Image> imgTrophy;
  Ref<Text> txCondition;
  Ref<Node> objNewRecord;
  Ref<Node> imgNewRecord;
  Ref<Node> imgNormal;
  Ref<Text> txNeedCoinIcon;

 private:
  void ShowScore();
  void ShowEarnings();
  void ShowRanking();
  void ShowNextTrophy();

  const GamePackData* gamePackDataJson = nullptr;
};

class PopupBoxWRResult : public ArcadeResultPopup {};
class PopupBoxRSPResult : public ArcadeResultPopup {};
class PopupBoxZiz007Result : public ArcadeResultPopup {};
class PopupBoxWemtrisResult : public ArcadeResultPopup {};
class PopupBoxWaitlistResult : public ArcadeResultPopup {};
class PopupBoxRhythmResult : public ArcadeResultPopup {};

void RegisterResultPopups();

}  // namespace zorvane
