/*
 * Decides whether a placement stays on the map and when it may appear, and announces and saves its
 * find. Findable calls these hooks, and the event fired on a find lets the map show objects that
 * were waiting for it.
 */
#include "hunt/map/find_object.h"

#include <algorithm>

#include "foundation/save/save_manager.h"
#include "foundation/user_manager.h"
#include "hunt/map/find_picture_map.h"
#include "hunt/object_ids.h"

namespace zorvane {

// A quest that can be issued again forgets its finds then, so its placements are kept.
bool FindObject::BelongsOnMap() { return questID > kLastStoryQuest || !IsFound(); }

bool FindObject::MayShow() const {
  const PFindObjectQuestData* quest = HeldQuest(questID);
  if (!quest || quest->isClear || !quest->isNpcGet) return false;
  // Without conditions this is true, so the placement may appear once its quest has been handed
  // out.
  return std::all_of(findObjectConditions.begin(), findObjectConditions.end(),
                     [this](const FindObjectCondition& condition) { return Passes(condition); });
}

bool FindObject::Passes(const FindObjectCondition& condition) const {
  switch (condition.eFindCondition) {
    case EFindCondition::Time:
      return FindPictureMap::iPlayTime >= condition.value;
    case EFindCondition::Count:
      return map->currentCount >= condition.value;
    case EFindCondition::Index:
      // Here value is the id and value2 the uid of another placement in the same quest.
      return map->IsFindObject(questID, condition.value, condition.value2);
  }
  return true;
}

void FindObject::OnFound() {
  User().OnFindObjectSelect.Fire(this);
  User().SetCollectionValue(ECollectionType::FindObject, id, questID, 1);
  Save(ESaveData::CollectionType);
  Save(ESaveData::FindObjectInfo);
}

}  // namespace zorvane
