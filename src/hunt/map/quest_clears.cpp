/*
 * Carries a completed quest through its clear: a short delay, the payment, the popups, and last
 * the effects on the map. Begin opens an entry in questsInClear, and _QuestClear chooses the path
 * by the quest's id and type. An ordinary quest is paid by Pay, which gathers the visible effects
 * in the entry, and the chain of popups ends in ShowPaid, which removes the entry and runs them.
 * The other paths show nothing step by step and give up the entry at once.
 */
#include "hunt/map/quest_clears.h"

#include <algorithm>

#include "foundation/data_manager.h"
#include "foundation/json_manager.h"
#include "foundation/popup/params/quest_params.h"
#include "foundation/quests/fo_manager.h"
#include "foundation/quests/quest_records.h"
#include "foundation/save/save_manager.h"
#include "foundation/tables/event_tables.h"
#include "foundation/user_manager.h"
#include "platform/log.h"

namespace zorvane {
namespace {

constexpr double kClearDelay = 1.5;
constexpr int kQuestExp = 10;
constexpr int kEpisodeThatOpensNextChapter = 3;

std::vector<FO_RewardData> RewardsOf(const FO_QuestData& quest) {
  return RowsWhere(&FO_RewardData::RewardID, quest.RewardID);
}

// Whether the next chapter is due to be announced.
bool IsCheckChapter() {
  // False without a record for the chapter, in the last chapter, before the required episode, and
  // once the popup has been marked as opened.
  const int current = CurrentChapter();
  const PFindChapterData* chapter = ChapterRecord(current);
  return chapter && current < FirstRow<FO_ConstValue>().MaxChapter &&
         chapter->iEpisode >= kEpisodeThatOpensNextChapter && !chapter->isNextChapterOpenPopup;
}

// Moves the quest from the held ones to the cleared ones.
bool Retire(int questID) {
  PFindObjectInfo& info = User().findObjectInfo;
  // The id joins clearQuestIds only if a held entry was really removed, so a second call for the
  // same quest fails instead of listing it twice. Pointers into getQuests are not to be used
  // afterwards.
  if (std::erase_if(info.getQuests, [=](const auto& held) { return held.questID == questID; }) == 0) {
    LogError("유저 데이터에 퀘스트 정보가 없습니다.");
    return false;
  }
  info.clearQuestIds.push_back(questID);
  return true;
}

void AnnounceAndSave() {
  FOManager::Instance().OnReflashMap.Fire();
  Save(ESaveData::FindObjectInfo);
  Save(ESaveData::UserInfo);
}

void FinishFindEvent(int questID) {
  // Stopping here means that a quest that is no longer held is not paid again.
  if (!Retire(questID)) return;
  const PopupBoxFOEpisodeDoneParam payout = DataManager::Instance().PayOut(DataManager::FindEventPayout());
  AnnounceAndSave();
  ShowPopup(PopupBoxType::PopupBoxFOEventDone, payout);
}

// Its character pays it.
void MarkDone(int questID) {
  if (PFindObjectQuestData* held = HeldQuest(questID)) held->isClear = true;
  FOManager::Instance().OnReflashMap.Fire();
  FOManager::Instance().OnFORepeatQuestReflash.Fire();
}

// A mission's counter is never left below what a cleared quest must have added to it.
void TazzelQuestClearCheck(int questID) {
  const auto missions = RowsWhere(&Event_TazzelMission::Chapter, CurrentChapter());
  const auto mission = std::find_if(missions.begin(), missions.end(), [=](const Event_TazzelMission& row) {
    return Contains(row.iFOQuestIDs(), questID);
  });
  if (mission == missions.end()) return;
  const int objectID = mission->FindObjectID;
  const auto needs = RowsWhere(&FO_QuestObject::QuestID, questID);
  const FO_QuestObject* need = FindBy(needs, &FO_QuestObject::FindObjectID, objectID);
  const double counted = User().GetCollectionValue({ECollectionType::FindObject, objectID, questID});
  if (!need || counted <= 0) return;
  if (counted < need->FindCount) {
    User().SetCollectionValue(ECollectionType::FindObject, objectID, questID, need->FindCount - counted);
  }
  User().OnTazzelReflash.Fire();
}

}  // namespace

void QuestClears::Awake() {
  World::Current().onSceneLoaded.Subscribe(this, [this] { ShowWhereThePopupIsLost(); });
}

void QuestClears::Begin(int questID) {
  // try_emplace reports true only for a new entry, so further calls while the quest is being
  // cleared start no second timer.
  if (questsInClear.try_emplace(questID).second) After(kClearDelay, [=, this] { _QuestClear(questID); });
}

void QuestClears::_QuestClear(int questID) {
  const FO_QuestData* quest = FindRow(&FO_QuestData::QuestID, questID);
  if (!quest) {
    LogError("퀘스트 Json을 찾을 수 없습니다.");
  } else if (questID >= kFirstFindEventQuest) {
    FinishFindEvent(questID);
  } else if (quest->QuestType != EQuestType::Default) {
    MarkDone(questID);
  } else {
    // Returns past the erase below, because the entry holds the effects that wait for the popups.
    // ShowPaid removes it when they are done.
    return PayThenShow(*quest);
  }
  questsInClear.erase(questID);
}

// Everything is paid and saved at once; the popups only show it, and what the payment shows on the map waits for them.
void QuestClears::PayThenShow(const FO_QuestData& quest) {
  const std::vector<FO_RewardData> rewards = RewardsOf(quest);
  const auto item = std::find_if(rewards.begin(), rewards.end(), IsItemReward);
  const bool isItemShown = item != rewards.end();
  // Asked before Pay, so the answer rests on the chapter record as it was before the rewards were
  // given.
  const bool isNextChapterShown =
      FindBy(rewards, &FO_RewardData::RewardType1, EItemClass::EpisodeAdd) && IsCheckChapter();
  if (isItemShown) User().userInfo.exp += kQuestExp;
  Clear& clear = questsInClear[quest.QuestID];
  // ShowPaid is called on failure too, since otherwise the entry would stay and block later calls
  // of Begin for this quest.
  if (!Pay(quest, clear.seen)) return ShowPaid(quest.QuestID);

  if (isItemShown) {
    // The callbacks keep a reference to the quest, so it must be the lasting table row and not a
    // local copy. Closing this popup leads either to the next chapter's popup or straight to
    // ShowPaid.
    const PopupBoxFOGetItemParam param{
        .rewardDataJson = *item, .iAddExp = kQuestExp, .actClose = [this, &quest, isNextChapterShown] {
          isNextChapterShown ? ShowNextChapter(quest) : ShowPaid(quest.QuestID);
        }};
    ShowOnTheWay(quest, PopupBoxType::PopupBoxFOGetItem, param);
  } else if (isNextChapterShown) {
    ShowNextChapter(quest);
  } else {
    ShowPaid(quest.QuestID);
  }
}

void QuestClears::ShowNextChapter(const FO_QuestData& quest) {
  const PopupBoxMapOpenParam param{.actClose = [this, &quest] { ShowPaid(quest.QuestID); }};
  ShowOnTheWay(quest, PopupBoxType::PopupBoxMapOpen, OnLayer(PopupCanvasType::Popup_Middle, param));
}

void QuestClears::ShowOnTheWay(const FO_QuestData& quest, PopupBoxType type, PopupParam param) {
  // Forgets the popup before, which may have closed by now. Otherwise a scene change while the
  // next one is being opened would take it for a lost popup and finish too early.
  questsInClear[quest.QuestID].popup.reset();
  ShowPopup(type, std::move(param), [this, &quest](Ref<Node> popup) {
    questsInClear[quest.QuestID].popup = popup;
    // Without a popup there is nothing to close, so the chain is finished from here.
    if (!popup) ShowPaid(quest.QuestID);
  });
}

// A popup goes with its scene without closing.
void QuestClears::ShowWhereThePopupIsLost() {
  // Loops over a copy, because ShowPaid erases from the map itself.
  for (const auto& [questID, clear] : std::map(questsInClear)) {
    // A popup that was noted but whose node is gone counts as lost. Entries with none noted, still
    // in their delay or waiting for a popup to open, are left alone.
    if (clear.popup && !*clear.popup) ShowPaid(questID);
  }
}

void QuestClears::ShowPaid(int questID) {
  const auto clear = questsInClear.find(questID);
  // Closing a popup and losing it can both lead here; whichever comes second finds no entry and
  // does nothing.
  if (clear == questsInClear.end()) return;
  const std::vector<Action> seen = std::move(clear->second.seen);
  // The entry goes before the effects run, so that an effect which comes back to this class does
  // not find the clear still open.
  questsInClear.erase(clear);
  for (const Action& effect : seen) effect();
  FOManager::Instance().OnReflashMap.Fire();
  FOManager::Instance().OnFORepeatQuestReflash.Fire();
}

bool QuestClears::Pay(const FO_QuestData& quest, std::vector<Action>& seen) {
  const PFindObjectQuestData* held = HeldQuest(quest.QuestID);
  if (!held) {
    LogError("유저 데이터에 퀘스트 정보가 없습니다.");
    return false;
  }
  // Copied out now, because Retire erases the record that held points to.
  const int chapter = held->chapter;

  // Effects meant for the map are collected in seen instead of being shown now. Rewards and Retire
  // both come before SaveAll, so one save holds the payment together with the cleared quest.
  for (const FO_RewardData& reward : RewardsOf(quest)) DataManager::Instance().SaveRewardItem(reward, &seen);
  Retire(quest.QuestID);
  FOManager::Instance().FOQuestReflashQuestClear(chapter, &seen);
  SaveAll();
  LogInfo("Quest {0} is cleared.", quest.QuestID);
  TazzelQuestClearCheck(quest.QuestID);
  return true;
}

}  // namespace zorvane
