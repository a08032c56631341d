/*
 * Fills the result popup from the finished play, the game's column and the player's save. The view
 * must have set the column before Start runs, because each step reads it. Start finds the game's
 * row first, then shows score, earnings, ranking and next trophy. Leaving and restarting are
 * handed to the actions in the parameter.
 */
#include "arcade/frame/result_popup.h"

#include "arcade/frame/arcade_column.h"
#include "arcade/frame/trophies.h"
#include "engine/core/time.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/list_extras.h"
#include "foundation/localize.h"
#include "foundation/save/save_manager.h"
#include "foundation/sprite_manager.h"
#include "foundation/theme/palette.h"
#include "foundation/widgets/reward_widgets.h"
#include "startup/ads_manager.h"
#include "startup/backend_manager.h"
#include "strings/arcade.h"

namespace zorvane {
namespace {

constexpr Color kColorMyRecord = theme::kInk;
constexpr Color kColorOtherRecord = theme::kFaintInk;
constexpr int kRivalFaces = 79;  // profile pictures 1 to this
constexpr double kCouponEffectDelay = 0.5;

std::string Grouped(int number) { return Format("{0:#,##0}", number); }

std::string CountText(ArcadeCount count, const ArcadePlay& play) {
  switch (count) {
    case ArcadeCount::Metres:
      return Format("{0:#,##0}m", play.count);
    case ArcadeCount::Wins:
      return Format("{0:#,##0}Win", play.count);
    case ArcadeCount::Rounds:
      return Format("{0:#,##0}Round", play.count);
    case ArcadeCount::Combo:
      return Format("{0:#,##0}Combo", play.count);
    case ArcadeCount::Time:
      // A time is the one count that is not a number in play.count, so it falls through to the
      // text below.
      break;
  }
  return PlayTimeText(play.time);
}

}  // namespace

void WRRecordLine::InitData(const RankEntry& entry) {
  txRank->SetText(Localize(Str::RankNumber, entry.rank));
  txScore->SetText(Localize(Str::ScorePoints, entry.score));
  txName->SetText(Localize(entry.isMe ? Str::ArcadeYou : Str::ArcadeRival));
  // The remainder keeps a rival's picture between 1 and 79: rank 78 gives 79, rank 79 gives 1 and
  // rank 80 gives 2.
  imgFace->SetSprite(
      SpriteManager::GetSpriteProfile(entry.isMe ? User().userInfo.equipProfileID : 1 + entry.rank % kRivalFaces));
  myRankGroup->SetActive(entry.isMe);
  for (const Ref<Text>& text : {txRank, txScore, txName}) {
    text->SetStyle(text->Style().Colored(entry.isMe ? kColorMyRecord : kColorOtherRecord));
  }
}

void ArcadeResultPopup::Start() {
  // A play may end with time slowed or stopped, and the popup should not inherit that.
  Time::SetScale(1);
  AdsManager::Instance().BannerAdDestory();
  gamePackDataJson = FindPackRow(column->pack);
  // Without a row nothing is filled in, and OnClickRestart tests the same pointer and does
  // nothing.
  if (!gamePackDataJson) return;

  txGameCoin->SetText(Grouped(User().userInfo.miniGameCoin));
  txNeedCoinIcon->SetNumber(gamePackDataJson->NeedEnterCount);
  ShowScore();
  ShowEarnings();
  ShowRanking();
  ShowNextTrophy();
  if (column->resultEvent) BackendManager::Instance().LogAnalyticsEvent(*column->resultEvent);
}

void ArcadeResultPopup::ShowScore() {
  const ArcadePlay& play = param.result.play;
  txScore->SetText(Localize(Str::ScorePoints, play.score));
  txCount->SetText(CountText(column->count, play));

  // The test is for at least the best score, since a best that already includes this play equals
  // its score. Matching an older best counts as a record too.
  const bool isRecord = play.score >= BestRecordOf(column->pack).highScore;
  txTitle->SetText(Localize(isRecord ? Str::ArcadeNewBest : Str::ArcadeResult));
  objNewRecord->SetActive(isRecord);
  imgNewRecord->SetActive(isRecord);
  imgNormal->SetActive(!isRecord);
  PlaySound(isRecord ? "SFX/Common/Common_SFX_Success" : "SFX/Common/Common_SFX_Reward");
}

void ArcadeResultPopup::ShowEarnings() {
  const int coupons = param.result.iCouponGetCount;
  // The coupons are in the save already, so the counter starts at the amount before them: with 130
  // held and 30 won it shows 100, and OnCouponEffectEnd brings it to 130.
  txCouponCount->SetText(Grouped(User().userInfo.gameCoupon - coupons));
  txCouponGetCount->SetText(Format("x{0:0}", coupons));
  txExp->SetText(Format("x{0:0}", param.result.iExp));
  if (!column->hasCouponEffect || coupons <= 0) return;

  Fx_ParticleReward->style.sprite = ItemSprite(EItemClass::GameCoupon);
  Fx_ParticleReward->style.bursts = RewardBursts(coupons);
  Fx_ParticleReward->target = txCouponCount->GetNode();
  // The sprite, the bursts, the target and this subscription are all in place before the delayed
  // Show below.
  Fx_ParticleReward->onFinished.Subscribe(this, [this] { OnCouponEffectEnd(); });
  AfterReal(kCouponEffectDelay, [this] { Fx_ParticleReward->Show(); });
}

void ArcadeResultPopup::OnCouponEffectEnd() {
  txCouponCount->SetText(Grouped(User().userInfo.gameCoupon));
  AudioManager::Instance().OnSFXGetSound(EItemClass::GameCoupon);
}

void ArcadeResultPopup::ShowRanking() {
  const int floor = column->count == ArcadeCount::Time ? kLowestTimeScore : 0;
  // The player is ranked by the best score, not by that of this play. For a game against the clock
  // the rivals stop at the lowest score that a time can give.
  const std::vector<RankEntry> entries = GetScores(BestRecordOf(column->pack).highScore, *gamePackDataJson, floor);
  for (std::size_t i = 0; i < std::min(entries.size(), wrRecordLines.size()); ++i) {
    wrRecordLines[i]->InitData(entries[i]);
  }
}

void ArcadeResultPopup::ShowNextTrophy() {
  const ETrophyType grade = NextTrophyGrade(column->pack);
  // NextTrophyGrade answers Legend both for a player who is one grade short of it and for one who
  // holds it, so the wording needs this separate test.
  const bool hasAll = TrophyGradeOf(column->pack) >= ETrophyType::Legend;
  imgTrophy->SetSprite(TrophyPicture(grade));
  txGetInfo->SetText(Localize(hasAll ? Str::TopTrophyEarned : Str::NextTrophy, TrophyName(grade)));
  const TrophyData* trophy = FindTrophyRow(column->pack, grade);
  txCondition->SetText(trophy ? TrophyGoalText(*trophy) : "");
}

void ArcadeResultPopup::OnClickClose() {
  Dismiss();
  if (param.actExit) param.actExit();
}

void ArcadeResultPopup::OnClickRestart() {
  // The order matters: a missing row is caught before it is dereferenced, and when the fee is not
  // paid the popup stays open, with nothing logged and no play started.
  if (!gamePackDataJson || !PayEntryFee(*gamePackDataJson)) return;
  BackendManager::Instance().LogAnalyticsEvent(column->retryEvent);
  Dismiss();
  if (param.actRestart) param.actRestart();
}

void ArcadeResultPopup::Close() { AdsManager::Instance().ShowInterstitialAdGamePack(); }

}  // namespace zorvane
