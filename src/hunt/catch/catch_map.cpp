#include "hunt/catch/catch_map.h"

#include "foundation/popup/params/quest_params.h"
#include "foundation/popup/popup_box.h"
#include "foundation/quests/fo_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/tables/catch_tables.h"
#include "foundation/user_manager.h"
#include "hunt/catch/find_object_catch.h"
#include "hunt/object_ids.h"
#include "platform/log.h"

namespace zorvane {
namespace {

constexpr double kRecipePopupDelay = 1.5;

void CheckQuests() { FOManager::Instance().OnCatchWembelQuestCheck(CurrentChapter()); }

}  // namespace

bool ShowOwedRecipePopup() {
  std::vector<int>& owed = FOManager::Instance().catchRecipePopups;
  if (owed.empty()) return false;
  PopupBoxFindCollectionParam param;
  param.recipeID = owed.front();
  owed.erase(owed.begin());
  // The quest check goes last, so that an episode's popup never opens beneath a recipe's.
  param.actClose = [] {
    if (ShowOwedRecipePopup()) return;
    CheckQuests();
    FOManager::Instance().OnCatchWembelQuestGet.Fire(-1);
  };
  ShowPopup(PopupBoxType::PopupBoxFindCollection, param);
  return true;
}

Finds& CatchMap::Records() const { return User().catchWembel.findObjects; }

Findable& CatchMap::AddFindable(Node& node, const MapPlacement& placement) {
  FindObjectCatch& object = node.AddComponent<FindObjectCatch>();
  object.bonusStage = placement.bonusStage;
  return object;
}

void CatchMap::Start() {
  HuntMap::Start();
  User().OnFOCameraChanged.Fire(cameraRange);
  if (User().isCatchWembelBonusStage) {
    for (const Ref<Findable>& object : findObjects) object->Show();
  } else {
    TrackQuests();
  }
}

std::vector<HuntMap::TrackedQuest> CatchMap::QuestsToTrack() const {
  std::vector<TrackedQuest> quests;
  for (const int id : OpenCatchQuests(CurrentChapter())) {
    // A bonus stage that was left halfway leaves its quest behind.
    if (id <= kLastStoryQuest) quests.push_back({id, NeedsOf<Catch_QuestObject>(id)});
  }
  return quests;
}

bool CatchMap::IsPiece(int objectID) const { return !IsPlainCatchObject(objectID); }

void CatchMap::OnQuestComplete(int questID) {
  PCatchWembel& state = User().catchWembel;
  std::erase_if(myQuestDatas, [=](const TrackedQuest& quest) { return quest.questID == questID; });
  const Catch_QuestData* quest = FindRow(&Catch_QuestData::QuestID, questID);
  if (!quest) return LogError("퀘스트 Json을 찾을 수 없습니다.");
  if (std::erase_if(state.getQuests, [=](const auto& held) { return held.questID == questID; }) == 0) {
    return LogError("유저 데이터에 퀘스트 정보가 없습니다.");
  }
  state.clearQuestIds.push_back(questID);
  Save(ESaveData::CatchWembel);
  Save(ESaveData::UserInfo);

  std::vector<int>& owed = FOManager::Instance().catchRecipePopups;
  if (quest->RecipeID > 0) {
    // The popup and what follows it belong to catch mode: a player who leaves before it opens sees it on coming back.
    owed.push_back(quest->RecipeID);
    After(kRecipePopupDelay, [] { ShowOwedRecipePopup(); });
  } else {
    FOManager::Instance().OnReflashMap.Fire();
    // That popup checks as it closes; the episode's own would otherwise open beneath it.
    if (owed.empty()) CheckQuests();
  }
  LogInfo("캐치더웸벨 퀘스트ID {0} 클리어", questID);
}

}  // namespace zorvane
