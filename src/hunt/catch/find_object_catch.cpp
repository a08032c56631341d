/*
 * Decides whether a catch placement belongs on the map and may be seen, and records what finding
 * it brings about. BelongsOnMap looks up the quest row that MayShow then relies on, so it has to
 * run first. OnFound tells the strip, handles a Wembel or recipe item of the story, and saves.
 */
#include "hunt/catch/find_object_catch.h"

#include "foundation/json_manager.h"
#include "foundation/popup/params/catch_params.h"
#include "foundation/popup/popup_box.h"
#include "foundation/quests/fo_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/tables/catch_tables.h"
#include "foundation/user_manager.h"
#include "hunt/catch/catch_progress.h"
#include "hunt/object_ids.h"
#include "platform/log.h"

namespace zorvane {
namespace {

// The episode before the present one while a bonus stage is played; else 0.
int StageBeingPlayed() {
  // In a stage at episode 4 this gives 3. At episode 1, or without a record, -1 matches neither
  // the story's 0 nor a stage's episode.
  if (!User().isCatchWembelBonusStage) return 0;
  const PFindChapterData* chapter = CatchChapterRecord(CurrentChapter());
  return chapter && chapter->iEpisode > 1 ? chapter->iEpisode - 1 : -1;
}

}  // namespace

bool FindObjectCatch::BelongsOnMap() {
  if (bonusStage != StageBeingPlayed()) return false;
  if (IsFound()) {
    LogDebug("이전에 찾은 숨은그림 숨김처리 QuestId: {0} / ID : {1} / uid: {2}", questID, id, uid);
    return false;
  }
  // A bonus object stops here without a row lookup, so its myQuestDataJson stays null.
  if (questID > kLastStoryQuest) return true;
  myQuestDataJson = FindRow(&Catch_QuestData::QuestID, questID);
  if (!myQuestDataJson) {
    LogError(
        "[배치오류] Catch_QuestData Json에 없는 오브젝트가 있습니다! 오브젝트 이름: {0} / 퀘스트ID: {1} / ID : {2} / "
        "uid: {3}",
        GetNode().name, questID, id, uid);
  }
  return myQuestDataJson != nullptr;
}

bool FindObjectCatch::MayShow() const {
  const PCatchWembel& state = User().catchWembel;
  const auto* held = FindBy(state.getQuests, &PFindObjectCatchQuestData::questID, questID);
  if (!myQuestDataJson || !held || held->isClear) return false;
  // The Wembel itself does not wait, or it could never be caught and its quest's objects would
  // stay hidden.
  const bool waitsForCharacter = IsPlainCatchObject(id) || IsRecipeItem(id);
  return !waitsForCharacter || IsCaught(myQuestDataJson->WembelID);
}

void FindObjectCatch::OnFound() {
  LogDebug("FindObject ID : {0} / uid: {1} / questID : {2}", id, uid, questID);
  User().OnFindObjectCatchSelect.Fire(this);
  if (questID <= kLastStoryQuest) {
    if (IsCatchCharacter(id)) OnCharacterCaught();
    // HasRecipeItem reads this list, so the recipe stops being due from here on.
    if (IsRecipeItem(id)) User().catchWembel.foRecipeItemGets.push_back(id);
  }
  Save(ESaveData::CatchWembel);
}

void FindObjectCatch::OnCharacterCaught() const {
  if (const Catch_QuestData* quest = FindRow(&Catch_QuestData::WembelID, id)) {
    PopupBoxCatchFindObjectListParam param;
    param.catchWembelQuestID = quest->QuestID;
    param.actClose = [] {
      FOManager::Instance().OnCatchWembelQuestGet.Fire(-1);
      FOManager::Instance().OnReflashMap.Fire();
      User().OnFOScrollViewReflash.Fire();
    };
    ShowPopup(PopupBoxType::PopupBoxCatchFindObjectList, param);
  }
  // Runs whether or not a row was found, and without waiting for the popup to close.
  FOManager::Instance().OnCatchWembelQuestWembel(id);
}

}  // namespace zorvane
