/*
 * Runs the cop-and-thief board as a chain of delayed checks. Each card counts its chapter's finds
 * when it starts; a check pays the first card that is due, waits for the reward popup to close and
 * then checks again. Once no card is due and all recorded cards have paid, the round goes up and a
 * tape announces it, and the end of the tape redraws the cards and sets off another check. The
 * round and the cards' payment counts are saved in eventNewYear, which all cards share.
 */
#include "events/cop_and_thief/cop_and_thief.h"

#include <algorithm>

#include "foundation/audio/audio_manager.h"
#include "foundation/json_manager.h"
#include "foundation/popup/params/reward_params.h"
#include "foundation/quests/quest_records.h"
#include "foundation/save/save_manager.h"
#include "foundation/tables/event_tables.h"
#include "foundation/user_manager.h"
#include "lobby/badges/badge_rules.h"
#include "platform/log.h"
#include "strings/event_popups.h"

namespace zorvane {
namespace {

constexpr int kFindsPerRound = 200;
constexpr int kRewardRounds = 4;
// Far enough on for the chapter's characters to hand out their quests.
constexpr int kEventEpisode = 13;
constexpr double kFirstCheckDelay = 0.5;
constexpr double kNewRoundCheckDelay = 1;

PEventNewYear& Board() { return User().eventNewYear; }
PEventNewYearData* CardRecord(int card) { return FindBy(Board().datas, &PEventNewYearData::id, card); }

double FindsIn(int chapter) {
  double finds = 0;
  for (const FO_QuestData& quest : RowsWhere(&FO_QuestData::ChapterID, chapter)) {
    for (const FO_QuestObject& need : RowsWhere(&FO_QuestObject::QuestID, quest.QuestID)) {
      // The quest is part of the key, so an object wanted by two quests is counted for each of
      // them.
      finds += User().GetCollectionValue({ECollectionType::FindObject, need.FindObjectID, quest.QuestID});
    }
  }
  return finds;
}

// What the card pays in the round being played; null, and logged, when the table lacks it.
const Event_NewYearReward* RoundReward(int card) {
  // The round number keeps rising while the table's rounds repeat: round 4 uses the rows of 4, and
  // round 5 those of 1 again.
  const int round = (Board().rewardRound - 1) % kRewardRounds + 1;
  for (const Event_NewYearReward& row : Rows<Event_NewYearReward>()) {
    if (row.UID == card && row.Round == round) return &row;
  }
  LogError("Card {0} of the cop-and-thief board has no reward for round {1}", card, round);
  return nullptr;
}

bool IsRoundComplete() {
  const auto hasPaid = [](const PEventNewYearData& card) { return card.getCount >= Board().rewardRound; };
  // all_of is true for an empty list, so without the first test a board with no records would go
  // up a round.
  return !Board().datas.empty() && std::all_of(Board().datas.begin(), Board().datas.end(), hasPaid);
}

}  // namespace

void EventNewYear::Start() {
  if (!ChapterRecord(ChapterID)) {
    User().findObjectInfo.currentChapterData.push_back({.iChapter = ChapterID, .iEpisode = kEventEpisode});
    Save(ESaveData::FindObjectInfo);
  }
  // Without a record the card could not be paid, and IsRoundComplete would not wait for it.
  if (!CardRecord(EventNewYearID)) {
    Board().datas.push_back({.id = EventNewYearID});
    Save(ESaveData::EventNewYear);
  }
  // Counted once, as the card starts. Later rounds and checks go by this same total.
  chaptdouble = FindsIn(ChapterID);
  ReflashRound();
  CheckNotify();
}

void EventNewYear::ReflashRound() {
  // Finds beyond one round's need carry over: a total of 450 reads 250/200 in round 2 and 50/200
  // in round 3.
  const double finds = chaptdouble - (Board().rewardRound - 1) * kFindsPerRound;
  findCountText->SetText(Format("{0}/{1}", finds, kFindsPerRound));
  imgGauge->SetProgress(finds, kFindsPerRound);
  if (const Event_NewYearReward* row = RoundReward(EventNewYearID)) imgReward->InitData(ToReward(*row));
  const PEventNewYearData* record = CardRecord(EventNewYearID);
  imgGet->SetActive(record && record->getCount >= Board().rewardRound);
}

void EventNewYear::CheckNotify() { objNotify->SetActive(IsEventChapterWaiting(ChapterID)); }

bool EventNewYear::CheckReward(PopupBox::OnReady onPopupShown) {
  PEventNewYearData* record = CardRecord(EventNewYearID);
  if (!record) {
    LogError("Card {0} of the cop-and-thief board has no record", EventNewYearID);
    return false;
  }
  // getCount is the number of rounds this card has paid. After one payment it needs 2 * 200 = 400
  // finds in all, and still waits if the board is in round 1.
  if (record->getCount >= Board().rewardRound || chaptdouble < (record->getCount + 1) * kFindsPerRound) return false;
  const Event_NewYearReward* row = RoundReward(EventNewYearID);
  // The card stays unpaid, so the round cannot end while its row is missing from the table.
  if (!row) return false;

  ShowThenGrant({.rewards = {ToReward(*row)}}, PopupCanvasType::Popup_Middle, std::move(onPopupShown));
  ++record->getCount;
  imgGet->Show();
  Save(ESaveData::EventNewYear);
  return true;
}

void EventNewYear::OnClickChapterMove() {
  // Set before the event fires, so that its listeners find the new chapter in place.
  User().userInfo.currentChapter = ChapterID;
  User().OnFOSceneIn.Fire();
  GetNode().GetInParents<PopupBoxEventNewYear>()->Dismiss();
}

void PopupBoxEventNewYear::Start() {
  CheckRewardsIn(kFirstCheckDelay);
  // The callback must be in place before the tape first runs, as the end of the tape is what
  // redraws the cards and asks for the second check.
  RewardChange->InitData([this] { OnRoundAnnounced(); });
  AnnounceRound();
}

void PopupBoxEventNewYear::CheckRewardsIn(double seconds) {
  After(seconds, [this] { StartRoutine(RewardCheck()); });
}

void PopupBoxEventNewYear::AnnounceRound() {
  const std::string round = Localize(Str::ChaseRound, Board().rewardRound);
  txRound->SetText(round);
  txRoundChange->SetText(round);
  RewardChange->Hide();
  RewardChange->Show();
  AudioManager::Instance().PlaySFX("SFX/Common/Common_SFX_Swoosh01");
}

void PopupBoxEventNewYear::OnRoundAnnounced() {
  RewardChange->Hide();
  for (const Ref<EventNewYear>& card : eventNewYears) card->ReflashRound();
  CheckRewardsIn(kNewRoundCheckDelay);
}

Routine PopupBoxEventNewYear::RewardCheck() {
  co_await NextFrame();
  // Leaving here loses nothing: RewardPopupCheck starts a new check when the open popup is gone.
  if (isPaying) co_return;
  const auto onShown = Guard([this](Ref<Node> rewardPopup) { StartRoutine(RewardPopupCheck(rewardPopup)); });
  for (const Ref<EventNewYear>& card : eventNewYears) {
    isPaying = card->CheckReward(onShown);
    if (isPaying) co_return;
  }
  if (!IsRoundComplete()) co_return;
  ++Board().rewardRound;
  Save(ESaveData::EventNewYear);
  AnnounceRound();
}

// The Ref turns null once the popup is gone, which ends the wait. isPaying must be cleared for the
// check started here, or that check would stop at once and the remaining cards would go unpaid.
Routine PopupBoxEventNewYear::RewardPopupCheck(Ref<Node> rewardPopup) {
  while (rewardPopup) co_await NextFrame();
  isPaying = false;
  StartRoutine(RewardCheck());
}

}  // namespace zorvane
