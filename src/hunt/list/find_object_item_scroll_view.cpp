/*
 * Fills the hunt scene's strip with rows for the open quests, sends found objects to their place
 * in the interface, and chooses the advice to show. Awake() ties it to the events: a selected find
 * starts a flight, while a new bubble, a camera move to the Wembel or a used clock refreshes the
 * advice. Rows, totals and advice all take their chapter from HuntChapter(), so they agree in a
 * try-out as well. The rows' counts move on when finds land, the totals are computed from the
 * records.
 */
#include "hunt/list/find_object_item_scroll_view.h"

#include <algorithm>

#include "foundation/localize.h"
#include "foundation/quests/fo_manager.h"
#include "foundation/tables/hunt_tables.h"
#include "foundation/user_manager.h"
#include "hunt/list/find_wembel_effect_group.h"
#include "hunt/map/find_object.h"
#include "hunt/object_ids.h"
#include "hunt/quests/open_map_bubble.h"
#include "hunt/scene/chapter_mission_button.h"
#include "platform/log.h"
#include "strings/hunt.h"

namespace zorvane {
namespace {

bool IsOfType(int questID, EQuestType type) {
  const FO_QuestData* quest = FindRow(&FO_QuestData::QuestID, questID);
  return quest && quest->QuestType == type;
}

// None when the chapter has no repeat quest.
std::optional<bool> IsRepeatQuestOpen(int chapter) {
  const auto slots = Where(User().findObjectInfo.repeatQuests, &PFindRepeatQuest::chapterID, chapter);
  if (slots.empty()) return {};
  // One slot whose opening time has come is enough.
  return std::any_of(slots.begin(), slots.end(),
                     [](const PFindRepeatQuest& slot) { return slot.dtQuestOpenTime() <= User().nowTime(); });
}

// Repeat quests decide first. Without any, a single quest of the chapter that is not yet among
// previewQuestIDs means waiting; when all are listed, or the chapter has no quests, the try-out is
// done.
StringId TryOutAdvice(int chapter) {
  if (const std::optional<bool> open = IsRepeatQuestOpen(chapter)) {
    return *open ? Str::GuideTryOutQuestReady : Str::GuideTryOutWait;
  }
  for (const FO_QuestData& quest : RowsWhere(&FO_QuestData::ChapterID, chapter)) {
    if (!Contains(User().findObjectInfo.previewQuestIDs, quest.QuestID)) return Str::GuideTryOutWait;
  }
  return Str::GuideTryOutDone;
}

std::optional<StringId> EventAdvice(int chapter) {
  const std::optional<bool> open = IsRepeatQuestOpen(chapter);
  if (!open) return {};
  return *open ? Str::GuideTalkToVillagers : Str::GuideEventWait;
}

}  // namespace

void FindObjectItemScrollView::Awake() {
  ObjectList::Awake();
  User().OnFindObjectSelect.Subscribe(this, [this](Ref<FindObject> object) { MoveWorldObjectToUI(*object); });
  FOManager::Instance().OnSendFOOpenMap.Subscribe(this, [this](Ref<UIFOOpenMap> bubble) {
    // Kept for StoryAdvice(), so it has to be stored before the refresh.
    uIFOOpenMap = bubble;
    OnReflashNoneItem();
  });
  User().OnFindObjectCameraMove.Subscribe(this, [this](Vec2, float, ECameraMoveType type) {
    if (type == ECameraMoveType::WembelUI) OnReflashNoneItem();
  });
  User().OnNewYearRepeatQuestClockUse.Subscribe(this, [this] { OnReflashNoneItem(); });
}

void FindObjectItemScrollView::AddRows() {
  for (const int questID : OpenHuntQuests(HuntChapter())) {
    if (!FindRow(&FO_QuestData::QuestID, questID)) LogError("OnReflashQuest Error! questDataJson == null");
    if (IsCollectionId(questID)) continue;
    const bool standsFirst = IsOfType(questID, EQuestType::NPC);
    for (const FO_QuestObject& line : RowsWhere(&FO_QuestObject::QuestID, questID)) {
      UIFindObjectGroup* row = RowFor(line, User().findObjectInfo.findObjects);
      // Each such row goes to the very front, so they end up in reverse: lines A and B of an NPC
      // quest stand as B, A, ahead of the other rows.
      if (row && standsFirst) row->GetNode().SetSiblingIndex(0);
    }
  }
}

// Needs of 3 and 2 with 4 finds recorded for the quest give 4 of 5. Quests missing from the table
// match no type and are left out.
ObjectList::Total FindObjectItemScrollView::TotalOf(EQuestType type) {
  Total total;
  for (const int questID : OpenHuntQuests(HuntChapter())) {
    if (!IsOfType(questID, type)) continue;
    for (const QuestNeed& need : NeedsOf<FO_QuestObject>(questID)) total.wanted += need.count;
    total.found += CountFinds(User().findObjectInfo.findObjects, questID);
  }
  return total;
}

void FindObjectItemScrollView::ShowTotals() {
  ShowTotal(*objNormalItemGroup, *txTotalCount, TotalOf(EQuestType::Default));
  ShowTotal(*objQuestItemGroup, *txTotalQuestCount, TotalOf(EQuestType::NPC));
}

// The order of the cases matters. Finds of event quests are settled at once, without a flight.
// Collection objects come before the test for a row, so that one without a row is not reported as
// missing.
void FindObjectItemScrollView::MoveWorldObjectToUI(Findable& object) {
  UIFindObjectGroup* row = GetFindObject(object.id, object.questID);
  if (object.questID >= kFirstFindEventQuest) {
    object.Hide();
    MoveWorldObjectToUIDone(row);
    findWembelEffectGroup->OnEffect(object.GetNode().WorldPosition());
    return;
  }
  if (IsCollectionId(object.id)) return FlyToCollection(object, HuntObjectName(object.id));
  if (!row) return ReportMissingRow(object);

  // Read from the records, so the name tag can be ahead of the row, whose own count waits for the
  // landing.
  const int found = CountFinds(User().findObjectInfo.findObjects, row->Need());
  if (uiTazzelButton->IsTazzelObject(object.questID, object.id)) {
    FlyToMission(object, *row, found);
  } else {
    FlyToRow(object, *row, HuntObjectName(object.id), found);
  }
}

void FindObjectItemScrollView::FlyToMission(Findable& object, UIFindObjectGroup& row, int found) {
  // Runs when the flight ends, about a second later, so it holds a Ref of its own and not the
  // reference parameter. The row is brought up to date before the button is told.
  const auto land = [this, row = Ref<UIFindObjectGroup>(row)] {
    MoveWorldObjectToUIDone(row);
    uiTazzelButton->OnFindLanded();
  };
  flyer->Fly(object, {.name = HuntObjectName(object.id),
                      .count = Format("{0}/{1}", found, row.Need().count),
                      .target = uiTazzelButton->GetNode(),
                      .onLanded = land});
}

std::optional<std::string> FindObjectItemScrollView::Advice() const {
  const int chapter = HuntChapter();
  // Tested first, so a try-out gets its own advice whatever the number of its chapter.
  if (User().isPreviewMode) return Localize(TryOutAdvice(chapter));
  if (chapter >= kFirstFindEventChapter) return "";
  const std::optional<StringId> advice = chapter >= kFirstEventChapter ? EventAdvice(chapter) : StoryAdvice();
  if (!advice) return {};
  return Localize(*advice);
}

// A cleared chapter outranks the bubble. Before any bubble has been announced there is no advice;
// after that it depends on whether the bubble's objActive is switched on.
std::optional<StringId> FindObjectItemScrollView::StoryAdvice() const {
  const PFindChapterData* chapter = ChapterRecord(HuntChapter());
  if (chapter && chapter->iEpisode >= kHuntEndEpisode) return Str::GuideChapterCleared;
  if (!uIFOOpenMap) return {};
  return uIFOOpenMap->objActive->IsActiveSelf() ? Str::GuideOpenArea : Str::GuideTalkToVillagers;
}

}  // namespace zorvane
