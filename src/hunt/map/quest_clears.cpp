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
  const int current = CurrentChapter();
  const PFindChapterData* chapter = ChapterRecord(current);
  return chapter && current < FirstRow<FO_ConstValue>().MaxChapter &&
         chapter->iEpisode >= kEpisodeThatOpensNextChapter && !chapter->isNextChapterOpenPopup;
}

// Moves the quest from the held ones to the cleared ones.
bool Retire(int questID) {
  PFindObjectInfo& info = User().findObjectInfo;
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
  if (!Retire(questID)) return;
  AnnounceAndSave();
  ShowPopup(PopupBoxType::PopupBoxFOEventDone);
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
  World::Current().onSceneLoaded.Subscribe(this, [this] { PayWhereThePopupIsLost(); });
}

void QuestClears::Begin(int questID) {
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
    return ShowItemReward(*quest);
  }
  questsInClear.erase(questID);
}

void QuestClears::ShowItemReward(const FO_QuestData& quest) {
  const std::vector<FO_RewardData> rewards = RewardsOf(quest);
  const auto item = std::find_if(rewards.begin(), rewards.end(), IsItemReward);
  if (item == rewards.end()) return ShowNextChapter(quest);

  User().userInfo.exp += kQuestExp;
  ShowOnTheWay(quest, PopupBoxType::PopupBoxFOGetItem,
               PopupBoxFOGetItemParam{
                   .rewardDataJson = *item, .iAddExp = kQuestExp, .isGrantedOnClose = true, .actClose = [this, &quest] {
                     ShowNextChapter(quest);
                   }});
}

void QuestClears::ShowNextChapter(const FO_QuestData& quest) {
  const std::vector<FO_RewardData> rewards = RewardsOf(quest);
  if (!FindBy(rewards, &FO_RewardData::RewardType1, EItemClass::EpisodeAdd) || !IsCheckChapter()) return Pay(quest);
  const PopupBoxMapOpenParam param{.actClose = [this, &quest] { Pay(quest); }};
  ShowOnTheWay(quest, PopupBoxType::PopupBoxMapOpen, OnLayer(PopupCanvasType::Popup_Middle, param));
}

void QuestClears::ShowOnTheWay(const FO_QuestData& quest, PopupBoxType type, PopupParam param) {
  questsInClear[quest.QuestID].reset();
  ShowPopup(type, std::move(param), [this, &quest](Ref<Node> popup) {
    questsInClear[quest.QuestID] = popup;
    if (!popup) Pay(quest);
  });
}

// A popup goes with its scene without closing.
void QuestClears::PayWhereThePopupIsLost() {
  for (const auto& [questID, popup] : std::map(questsInClear)) {
    if (popup && !*popup) Pay(*FindRow(&FO_QuestData::QuestID, questID));
  }
}

void QuestClears::Pay(const FO_QuestData& quest) {
  questsInClear.erase(quest.QuestID);
  const PFindObjectQuestData* held = HeldQuest(quest.QuestID);
  if (!held) return LogError("유저 데이터에 퀘스트 정보가 없습니다.");
  const int chapter = held->chapter;

  for (const FO_RewardData& reward : RewardsOf(quest)) DataManager::Instance().SaveRewardItem(reward);
  Retire(quest.QuestID);
  FOManager::Instance().FOQuestReflashQuestClear(chapter);
  AnnounceAndSave();
  FOManager::Instance().OnFORepeatQuestReflash.Fire();
  LogInfo("Quest {0} is cleared.", quest.QuestID);
  TazzelQuestClearCheck(quest.QuestID);
}

}  // namespace zorvane
