/*
 * Runs the speed quiz, whose levels are spread over three pages and played in order. The number of
 * levels won and the page shown are kept in User().previewEvents, and the cells work out their
 * look from these in Reflash. Winning all of a page's levels lets the player turn to the next.
 * Both start buttons end in QuizStart, which marks the attempt, closes the popup and hands the
 * level to StartEventQuiz.
 */
#include "events/quiz/speed_quiz.h"

#include <algorithm>

#include "events/common/event_widgets.h"
#include "events/quiz/quiz_ladder.h"
#include "foundation/json_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/sprite_manager.h"
#include "foundation/user_manager.h"
#include "platform/log.h"
#include "startup/ads_manager.h"
#include "strings/common.h"
#include "strings/events.h"

namespace zorvane {
namespace {

constexpr int kPages = 3;
constexpr int kLevels = kPages * kSpeedQuizLevelsPerPage;

PPreviewEvents& Progress() { return User().previewEvents; }
bool HasLevelLeft() { return Progress().zimzamSpeedQuizLevel < kLevels; }
// Pages count from 0. With all levels won the division gives 3, one past the last page, so it is
// capped at 2.
int PageOfCurrentLevel() { return std::min(Progress().zimzamSpeedQuizLevel / kSpeedQuizLevelsPerPage, kPages - 1); }
bool CanTurnPage() { return Progress().zimzamSpeedQuizNth < PageOfCurrentLevel(); }

int CurrentLevel() { return Progress().zimzamSpeedQuizLevel + 1; }

}  // namespace

void EventZimzamQuizContent::Reflash() {
  const PPreviewEvents& progress = Progress();
  // A cell knows only its place on the page: place 1 on the second page is the level after the
  // first kSpeedQuizLevelsPerPage.
  const int ladderLevel = level + progress.zimzamSpeedQuizNth * kSpeedQuizLevelsPerPage;
  const bool isCleared = ladderLevel <= progress.zimzamSpeedQuizLevel;
  const bool isCurrent = ladderLevel == progress.zimzamSpeedQuizLevel + 1;
  txLevel->SetNumber(ladderLevel);
  // QuizStart sets the flag, so once the level has been tried, the free button gives way to the ad
  // button for as long as the flag stays set.
  btStart->SetActive(isCurrent && !progress.isZimzamSpeedQuizAds);
  btAds->SetActive(isCurrent && progress.isZimzamSpeedQuizAds);
  objCurrent->SetActive(isCurrent);
  objGetDone->SetActive(isCleared);
  objLock->SetActive(!isCleared && !isCurrent);
  txChallenge->SetActive(!isCurrent);
  txChallenge->SetText(Localize(isCleared ? Str::Completed : Str::Challenge));

  const auto* reward = FindRow(&Event_ZimzamQuizReward::Level, ladderLevel);
  // The state of the level is already drawn by now; only the reward part is left as it was.
  if (!reward) return LogError("Level {0} of the speed quiz has no reward", ladderLevel);
  imgReward->SetSprite(ItemSprite(reward->RewardType1, reward->RewardType2));
  // A level pays once, here or on the quiz ladder.
  const bool isTaken = ladderLevel <= User().eventData.quizRewardGet;
  imgReward->GetNode().grey = isTaken;
  // Marks a reward already paid on a level not yet won here; a cleared level has its own mark.
  objRewardTaken->SetActive(isTaken && !isCleared);
  if (isTaken) {
    txRewardCount->SetText(Localize(Str::Claimed));
  } else {
    txRewardCount->SetNumber(reward->RewardValue);
  }
}

void PopupBoxEventZimzamQuiz::Start() {
  // A new season clears the levels but not the page.
  Progress().zimzamSpeedQuizNth = std::min(Progress().zimzamSpeedQuizNth, PageOfCurrentLevel());
  ApplyNthUI();
  // Without a row for the season there is no countdown, but the levels still show.
  if (const Event_Data* season = FindRow(&Event_Data::EventID, EEventID::ZimzamQuiz)) {
    ShowCountdown(*txRemainTime, season->dtEndDate());
  }
  OnReflashUI();
}

void PopupBoxEventZimzamQuiz::ApplyNthUI() {
  const int page = Progress().zimzamSpeedQuizNth;
  objQuizCountGroup->SetActive(page > 0);
  txQuizCount->SetText(Localize(page > 1 ? Str::SpeedQuizLaterCaption : Str::SpeedQuizFirstCaption));
  btNext->SetActive(CanTurnPage());
}

void PopupBoxEventZimzamQuiz::OnReflashUI() {
  for (const auto& cell : eventZimzamQuizContents) cell->Reflash();
}

void PopupBoxEventZimzamQuiz::OnClickNextNth() {
  if (!CanTurnPage()) return;
  ++Progress().zimzamSpeedQuizNth;
  Save(ESaveData::PreviewEvents);
  ApplyNthUI();
  // Hides the button even if ApplyNthUI has just shown it because a further page is open.
  btNext->Hide();
  OnReflashUI();
}

void PopupBoxEventZimzamQuiz::OnClickChallenge() {
  if (HasLevelLeft()) QuizStart();
}

void PopupBoxEventZimzamQuiz::OnClickAds() {
  if (HasLevelLeft()) AdsManager::Instance().ShowRewardedAd(Guard([this] { QuizStart(); }));
}

void PopupBoxEventZimzamQuiz::QuizStart() {
  // Marked and saved before the quiz opens, so that leaving it midway still counts as an attempt.
  Progress().isZimzamSpeedQuizAds = true;
  Save(ESaveData::PreviewEvents);
  Dismiss();
  // The level is at least 1, which keeps it apart from the 0 that stands for the ladder, and the
  // callers' HasLevelLeft check keeps it within kLevels.
  StartEventQuiz(CurrentLevel());
}

}  // namespace zorvane
