/*
 * Fills the cell of a wanted object and keeps its count. Every way of filling it begins with
 * Describe(), which copies the row into `need`; the count is written after that, since its text
 * uses need.count. Strip rows and bubbles show progress from the recorded finds, popups just the
 * wanted number. Later OnReflash() advances the shown count with each landing, and the completion
 * clip ends in OnCompletionEnd(), which removes the row.
 */
#include "hunt/list/find_object_group.h"

#include "engine/anim/animator.h"
#include "engine/draw/image.h"
#include "engine/draw/shape.h"
#include "engine/draw/text.h"
#include "foundation/data_manager.h"
#include "foundation/localize.h"
#include "foundation/sprite_manager.h"
#include "foundation/tables/catch_tables.h"
#include "foundation/tables/hunt_tables.h"
#include "foundation/user_manager.h"
#include "hunt/object_ids.h"

namespace zorvane {
namespace {

constexpr Color colorQuestBack = Rgb(0xE6D9FF);

template <class NameRow>
std::string NameFrom(int objectID) {
  const NameRow* row = FindRow(&NameRow::FindObjectID, objectID);
  return row ? Localize(StringId{row->StringID}) : "아이템 이름";
}

}  // namespace

std::string HuntObjectName(int objectID) {
  if (IsCollectionId(objectID)) return DataManager::Instance().GetItemName(EItemClass::FOCollectionItem, objectID);
  return NameFrom<FO_ObjectName>(objectID);
}

std::string CatchObjectName(int objectID) {
  if (IsRecipeItem(objectID)) return DataManager::Instance().GetItemName(EItemClass::CWRecipeItem, objectID);
  return NameFrom<Catch_ObjectName>(objectID);
}

void UIFindObjectGroup::InitData(const FO_QuestObject& row) {
  Describe(row);
  ShowProgress(CountFinds(User().findObjectInfo.findObjects, need));
  const FO_QuestData* quest = FindRow(&FO_QuestData::QuestID, row.QuestID);
  // Quests of any type but Default get a tinted tile. A quest missing from the table leaves the
  // colour as it is.
  if (imgBack && quest && quest->QuestType != EQuestType::Default) imgBack->color = colorQuestBack;
}

void UIFindObjectGroup::InitData(const Catch_QuestObject& row) {
  Describe(row);
  ShowProgress(CountFinds(User().catchWembel.findObjects, need));
}

void UIFindObjectGroup::InitDataNPC(const FO_QuestObject& row) {
  Describe(row);
  ShowProgress(CountFinds(User().findObjectInfo.findObjects, need));
  // Has to follow ShowProgress(), which sets the count that IsComplete() compares.
  if (objQuestCompleted) objQuestCompleted->SetActive(IsComplete());
}

void UIFindObjectGroup::InitDataPopup(const FO_QuestObject& row) {
  Describe(row);
  ShowWanted();
}

void UIFindObjectGroup::InitDataPopupCatch(const Catch_QuestObject& row) {
  Describe(row);
  ShowWanted();
}

void UIFindObjectGroup::Describe(const FO_QuestObject& row) {
  need = NeedOf(row);
  if (imgIcon) imgIcon->SetSprite(SpriteManager::GetSpriteFindObject(need.objectID));
  if (txName) txName->SetText(HuntObjectName(need.objectID));
}

void UIFindObjectGroup::Describe(const Catch_QuestObject& row) {
  need = NeedOf(row);
  const int id = need.objectID;
  // The bonus row's object is kept from the recipe pictures even if its ID passes for a recipe
  // item, and takes its picture from the catch objects.
  const bool isRecipe = IsRecipeItem(id) && id != kBonusRowObject;
  if (imgIcon) {
    imgIcon->SetSprite(isRecipe ? SpriteManager::GetSpriteRecipeMini(id) : SpriteManager::GetSpriteFindObjectCatch(id));
  }
  if (txName) txName->SetText(CatchObjectName(id));
}

void UIFindObjectGroup::ShowProgress(int found) {
  iDisplayFindCount = found;
  if (txCount) txCount->SetText(Format("{0}/{1}", found, need.count));
}

void UIFindObjectGroup::ShowWanted() {
  if (txCount) txCount->SetText(Format("x {0}", need.count));
}

// Adds to the shown count and does not read the records, which may already hold finds that are
// still in the air. With 3 wanted, a landing at "1/3" gives "2/3" and the advance clip; the next
// gives "3/3", the tick and the completion clip.
void UIFindObjectGroup::OnReflash() {
  ShowProgress(iDisplayFindCount + 1);
  if (objQuestCompleted) objQuestCompleted->SetActive(IsComplete());
  if (animCompletion) animCompletion->Play(IsComplete() ? kCompletionClip : kAdvanceClip);
}

void UIFindObjectGroup::OnCompletionEnd() {
  GetNode().Destroy();
  if (actDestory) actDestory();
}

}  // namespace zorvane
