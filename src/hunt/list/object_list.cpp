/*
 * Keeps a strip of rows in step with what is being looked for and sends finds flying to it. A
 * refresh has the subclass add its rows and show its totals, and then shows or hides the advice,
 * which comes last because it depends on whether any row exists. A find changes its row and the
 * totals only when the flight lands.
 */
#include "hunt/list/object_list.h"

#include "engine/anim/tween.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/ui/scroll_view.h"
#include "foundation/user_manager.h"
#include "hunt/map/findable.h"
#include "platform/log.h"

namespace zorvane {
namespace {

constexpr float fScrollDuration = 0.2f;

}  // namespace

void ObjectList::Awake() {
  User().OnFOScrollViewReflash.Subscribe(this, [this] { OnReflashQuest(); });
}

void ObjectList::OnReflashQuest() {
  AddRows();
  ShowTotals();
  OnReflashQuestClickGuide();
}

UIFindObjectGroup* ObjectList::GetFindObject(int id, int questID) const {
  // Every child of transContent has to be a row, because the component is used without a check.
  for (const Node* child : transContent->Children()) {
    UIFindObjectGroup* row = child->Get<UIFindObjectGroup>();
    if (row->Need().objectID == id && row->Need().questID == questID) return row;
  }
  return nullptr;
}

UIFindObjectGroup& ObjectList::AddEmptyRow() {
  UIFindObjectGroup& row = *transContent->Add(FindObjectRowView()).Get<UIFindObjectGroup>();
  // A row leaves without a refresh of the list, so its going has to look at the advice again.
  row.actDestory = Guard([this] { OnReflashQuestClickGuide(); });
  return row;
}

void ObjectList::ShowTotal(Node& group, Text& text, Total total) {
  group.SetActive(total.wanted > 0);
  // More finds than wanted count as none left: 5 wanted with 2 found reads "3/5", with 6 found
  // "0/5".
  text.SetText(Format("{0}/{1}", std::max(total.wanted - total.found, 0), total.wanted));
}

void ObjectList::OnReflashQuestClickGuide() {
  QuestClickGuideGroup->SetActive(WantsAdvice());
  if (WantsAdvice()) OnReflashNoneItem();
}

void ObjectList::OnReflashNoneItem() {
  if (const std::optional<std::string> advice = Advice()) txQuestClickGuide->SetText(*advice);
}

void ObjectList::FlyToRow(Findable& object, UIFindObjectGroup& row, std::string name, int found) {
  const bool scrolls = !IsTargetVisible(row.GetNode());
  if (scrolls) {
    // An earlier scroll still running would write its own offsets against the new one.
    scrolling.Stop();
    scrolling = StartRoutine(ScrollToTargetRoutine(CalculateScrollPosition(row.GetNode())));
  }
  // When the strip has to scroll, the flight waits for as long as the scroll lasts.
  flyer->Fly(object, {.name = std::move(name),
                      .count = Format("{0}/{1}", found, row.Need().count),
                      .target = row.imgIcon->GetNode(),
                      .delay = scrolls ? fScrollDuration : 0,
                      .onLanded = [this, row = Ref<UIFindObjectGroup>(row)] { MoveWorldObjectToUIDone(row); }});
}

void ObjectList::FlyToCollection(Findable& object, std::string name) {
  flyer->Fly(object,
             {.name = std::move(name), .count = "1/1", .target = uiFindObjectGroupCollection, .onLanded = [this] {
                MoveWorldObjectToUIDone({});
              }});
}

void ObjectList::ReportMissingRow(Findable& object) {
  LogError("UIFindObjectGroup error! id: {0} / questID: {1} not found", object.id, object.questID);
  object.Hide();
}

void ObjectList::MoveWorldObjectToUIDone(Ref<UIFindObjectGroup> row) {
  // A flight to the collection has no row, but the totals are still brought up to date.
  if (row) row->OnReflash();
  ShowTotals();
}

bool ObjectList::IsTargetVisible(const Node& target) const {
  const Rect viewport = scrollRect->GetNode().WorldRect();
  const Rect rect = target.WorldRect();
  return rect.min.x >= viewport.min.x && rect.max.x <= viewport.max.x;
}

// The offset at which the target stands where the first row does at rest.
float ObjectList::CalculateScrollPosition(const Node& target) const {
  // With the target 900 from the content's left edge and a padding of 40, the offset is 860; a
  // MaxOffset of 700 would cut it to 700.
  const float left = transContent->ToLocal(target.WorldRect().min).x - transContent->LocalRect().min.x;
  return std::clamp(left - transContent->GetBox().padding.left, 0.f, scrollRect->MaxOffset());
}

Routine ObjectList::ScrollToTargetRoutine(float goal) {
  const float start = scrollRect->Offset();
  return Tween(fScrollDuration, [=, this](float progress) { scrollRect->SetOffset(Lerp(start, goal, progress)); });
}

}  // namespace zorvane
