/*
 * Runs the quiz ladder from the run kept in User().eventData. Start ends a finished run, clears
 * the record if none is going, and shows either the intro or the list of levels. A press on a
 * level reaches OnChallenge through the action handed down the list, and leads to the quiz or,
 * after a loss, to the offer to continue. Accepting the offer clears the loss and goes back to
 * OnChallenge, which then starts the level; refusing ends the run and reopens the popup.
 */
#include "events/quiz/quiz_ladder.h"

#include "events/common/event_widgets.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data_manager.h"
#include "foundation/json_manager.h"
#include "foundation/popup/params/dialog_params.h"
#include "foundation/save/save_manager.h"
#include "foundation/sprite_manager.h"
#include "foundation/user_manager.h"
#include "platform/log.h"
#include "startup/ads_manager.h"
#include "strings/common.h"
#include "strings/events.h"

namespace zorvane {
namespace {

constexpr int kContinuePrice = 50;
constexpr double kScrollDelay = 0.65;

const std::string& CategoryOf(const Event_QuizData& question) {
  switch (User().eLanguage()) {
    case ELanguage::KR:
      return question.Category_KR;
    case ELanguage::ZH_Hant:
      return question.Category_CH;
    default:
      return question.Category_EN;
  }
}

// isQuizPlay marks a level that was started and not won. The run can go on while either continue
// is unused: with the ad used and the cash not, this is true; with both used, false.
bool CanContinue(const PEventData& run) { return run.isQuizPlay && !(run.isQuizPlayAdsDone && run.isQuizPlayNubbDone); }

// Leaves quizMaxLevel and quizRewardGet alone: the best level and the rewards already paid outlast
// a run.
void ResetRun(PEventData& run) {
  run.quizLevel = 0;
  run.isQuizPlay = false;
  run.isQuizPlayAdsDone = false;
  run.isQuizPlayNubbDone = false;
}

// Only the start flag is cleared here. The event makes the open ladder replace itself, and the
// Start of the new popup, finding no run, resets the rest.
void GiveUp() {
  User().eventData.isQuizStart = false;
  Save(ESaveData::EventData);
  User().OnReflashEventQuiz.Fire();
}

}  // namespace

void StartEventQuiz(int speedLevel) {
  User().isLuloShopQuizEvent = true;
  User().luloShopQuizSpeedLevel = speedLevel;
  ShowPopup(PopupBoxType::PopupBoxLuloShopQuiz, OnLayer(PopupCanvasType::Popup_Middle));
}

void UIEventQuizContent::FirstInit(const Event_ZimzamQuizReward& reward, Color color, Action select) {
  // Stored first, because DPTitle and RefreshButtonUI read the level from it.
  quizReward = reward;
  actSelect = std::move(select);
  txLevel->SetText(Format("LV.{0}", reward.Level));
  imgLevel->color = color;
  rewardImg->SetSprite(ItemSprite(reward.RewardType1, reward.RewardType2));
  txCount->SetNumber(reward.RewardValue);
  objStamp->SetActive(reward.RewardType1 == EItemClass::EventItem3);
  DPTitle();
  RefreshButtonUI();
}

void UIEventQuizContent::DPTitle() {
  const Event_QuizData* quizData = FindRow(&Event_QuizData::Level, quizReward.Level);
  txTitle->SetText(quizData ? CategoryOf(*quizData) : "");
}

// Compares the row with the run. With quizLevel at 4, levels 1 to 4 are cleared, 5 is next and 6
// upward are locked. The paid mark follows quizRewardGet instead, so in a later run it can show on
// levels not yet won again.
void UIEventQuizContent::RefreshButtonUI() {
  const int level = quizReward.Level;
  const PEventData& run = User().eventData;
  const bool isNext = level == run.quizLevel + 1;
  const bool isLostForGood = run.isQuizPlay && run.isQuizPlayNubbDone;
  getGroup->SetActive(level <= run.quizRewardGet);
  imgLock->SetActive(isNext ? isLostForGood : level > run.quizLevel);
  // The next level keeps its button after a loss until both continues are used up.
  btGet->SetActive(isNext && !(isLostForGood && run.isQuizPlayAdsDone));
  objClimber->SetActive(isNext);
  txClearAbdChallenge->SetText(Localize(level > run.quizLevel ? Str::Challenge : Str::Cleared));
  // It stands in for the button.
  txClearAbdChallenge->SetActive(!btGet->IsActiveSelf());
}

void UIEventQuizScrollView::SetListItems(std::vector<Event_ZimzamQuizReward> rows, std::vector<Color> colors,
                                         Action select) {
  // The rows, colours and action must be in place before the count is set, since InitList reads
  // them by index.
  resources = std::move(rows);
  colorLevels = std::move(colors);
  actSelect = std::move(select);
  SetListCount(static_cast<int>(resources.size()));
}

void UIEventQuizScrollView::InitList(Node& cell, int listIndex) {
  // The colours repeat when the rows outnumber them: with 15 colours, index 15 takes colour 0
  // again. An empty colour list would mean a division by zero.
  cell.Get<UIEventQuizContent>()->FirstInit(resources[listIndex], colorLevels[listIndex % colorLevels.size()],
                                            actSelect);
}

void PopupBoxEventQuiz::Awake() {
  User().OnReflashEventQuiz.Subscribe(this, [this] {
    Dismiss();
    ShowPopup(PopupBoxType::PopupBoxEventQuiz, OnLayer(PopupCanvasType::Popup_Middle));
  });
}

void PopupBoxEventQuiz::Start() {
  PEventData& run = User().eventData;
  // A run that has won the top level is over, and the next one starts at the foot.
  if (run.isQuizStart && run.quizLevel >= std::ssize(Rows<Event_ZimzamQuizReward>())) {
    run.isQuizStart = false;
    Save(ESaveData::EventData);
  }
  // Must follow the check above, so that a run ended there is also cleared before the ladder is
  // shown.
  if (!run.isQuizStart) ResetRun(run);
  ShowLadder(run.isQuizStart);
  txBaseRecord->SetText(Localize(Str::QuizBestLevel, run.quizMaxLevel));
  uiEventQuizScroll->SetListItems(Rows<Event_ZimzamQuizReward>(), colorLevels, [this] { OnChallenge(); });
  After(kScrollDelay, [this] { ScrollMove(User().eventData.quizLevel); });
  // A loss still open brings up the offer as soon as the ladder opens, without a press on the
  // level.
  if (CanContinue(run)) OnClickAds();
}

void PopupBoxEventQuiz::ShowLadder(bool isRunning) {
  objIntro->SetActive(!isRunning);
  objContent->SetActive(isRunning);
}

// Scrolls so that four rows stay above the next level. After level 7, with a gap of 20, the target
// is (230 + 20) * 3 = 750 plus the top padding, which puts level 4 at the top and level 8 fifth.
// Up to level 4 the next level is in view without scrolling.
void PopupBoxEventQuiz::ScrollMove(int iTargetLevel) {
  constexpr int kRowsAbove = 4;
  if (iTargetLevel <= kRowsAbove) return;

  const Ref<ScrollView> list = uiEventQuizScroll->m_scrollRect;
  const Box& layout = list->Content().GetBox();
  const float to = (kRowHeight + layout.gap.y) * (iTargetLevel - kRowsAbove) + layout.padding.top;
  sdScrollMove.Stop();
  sdScrollMove = StartRoutine(GlideToEntry(list, iTargetLevel, to));
}

void PopupBoxEventQuiz::OnClickPlay() {
  UserManager& user = User();
  if (user.userInfo.miniGameCoin < kQuizEntryFee) return ShowNotice(Localize(Str::NotEnoughCoins));
  user.userInfo.miniGameCoin -= kQuizEntryFee;
  user.eventData.isQuizStart = true;
  // The fee and the run live in different records, so both have to be saved.
  Save(ESaveData::UserInfo);
  Save(ESaveData::EventData);
  DataManager::Instance().OnReflashRewardCount.Fire(EItemClass::MiniGameCoin);
  AudioManager::Instance().PlaySFX("SFX/Common/Common_SFX_Purchase");
  ShowLadder(true);
}

void PopupBoxEventQuiz::OnChallenge() {
  if (CanContinue(User().eventData)) return OnClickAds();
  Dismiss();
  StartEventQuiz();
}

void PopupBoxEventQuiz::OnClickAds() {
  PopupBoxYesNoADSParam offer{.adsDoneCheck = User().eventData.isQuizPlayAdsDone, .price = kContinuePrice};
  // What was offered is captured now, so the answer is handled as the ad or the cash that the
  // player saw. The ad comes first, and cash once the ad is used.
  offer.subjectYes.Subscribe(
      this, [this, isForCash = offer.adsDoneCheck](int) { isForCash ? ContinueForCash() : ADSWatch(); });
  offer.subjectNo.Subscribe(this, [](int) { GiveUp(); });
  ShowPopup(PopupBoxType::PopupBoxYesNoADS, OnLayer(PopupCanvasType::Popup_Top, offer));
}

void PopupBoxEventQuiz::ADSWatch() {
  AdsManager::Instance().ShowRewardedAd(Guard([this] {
    LogInfo("The quiz run goes on for an ad");
    // With the loss cleared, CanContinue is false and OnChallenge starts the level instead of
    // offering again.
    User().eventData.isQuizPlay = false;
    User().eventData.isQuizPlayAdsDone = true;
    OnChallenge();
  }));
}

void PopupBoxEventQuiz::ContinueForCash() {
  UserManager& user = User();
  // Too little cash leaves the loss and the continue untouched, so the offer can be made again.
  if (user.userInfo.diaCount < kContinuePrice) return ShowNotice(Localize(Str::NotEnoughCash));
  user.userInfo.diaCount -= kContinuePrice;
  user.eventData.isQuizPlay = false;
  user.eventData.isQuizPlayNubbDone = true;
  Save(ESaveData::UserInfo);
  Save(ESaveData::EventData);
  user.OnDiaReflash.Fire();
  OnChallenge();
}

}  // namespace zorvane
