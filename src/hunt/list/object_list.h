// The strip along the bottom of both hunt scenes: a row for every object that is being looked for, how many are left,
// and a line of advice when there is nothing to look for. The subclasses say which rows there are and where a find
// flies to.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "foundation/string_id.h"
#include "hunt/list/find_flyer.h"
#include "hunt/list/find_object_group.h"

namespace zorvane {

class ScrollView;

class ObjectList : public Component {
 public:
  Ref<Node> transContent;
  Ref<ScrollView> scrollRect;
  Ref<Node> objNormalItemGroup;
  Ref<Text> txTotalCount;
  Ref<Node> QuestClickGuideGroup;
  Ref<Text> txQuestClickGuide;
  Ref<Node> uiFindObjectGroupCollection;  // where album pieces and recipe items fly to
  Ref<FindFlyer> flyer;

  // Adds the rows that are missing. None is removed here: a row leaves by itself once it is complete.
  void OnReflashQuest();
  bool IsActiveQuest() const { return transContent->ChildCount() > 0; }
  UIFindObjectGroup* GetFindObject(int id, int questID) const;

  void Awake() override;

 protected:
  struct Total {
    int wanted = 0;
    int found = 0;
  };

  virtual void AddRows() = 0;
  virtual void ShowTotals() = 0;
  // None leaves the advice as it is.
  virtual std::optional<std::string> Advice() const = 0;
  virtual bool WantsAdvice() const { return !IsActiveQuest(); }

  // The row for this line of a quest, made if need be; null when all its objects are found already.
  template <class Row>
  UIFindObjectGroup* RowFor(const Row& line, const Finds& finds) {
    if (UIFindObjectGroup* row = GetFindObject(line.FindObjectID, line.QuestID)) return row;
    if (CountFinds(finds, NeedOf(line)) >= line.FindCount) return nullptr;
    UIFindObjectGroup& row = AddEmptyRow();
    row.InitData(line);
    return &row;
  }

  static void ShowTotal(Node& group, Text& text, Total total);
  void OnReflashQuestClickGuide();
  void OnReflashNoneItem();

  // Scrolls to the row first when it is not wholly in view.
  void FlyToRow(Findable& object, UIFindObjectGroup& row, std::string name, int found);
  void FlyToCollection(Findable& object, std::string name);
  static void ReportMissingRow(Findable& object);
  // The landing. `row` may be empty.
  void MoveWorldObjectToUIDone(Ref<UIFindObjectGroup> row);

 private:
  UIFindObjectGroup& AddEmptyRow();
  bool IsTargetVisible(const Node& target) const;
  float CalculateScrollPosition(const Node& target) const;
  Routine ScrollToTargetRoutine(float goal);

  Handle scrolling;
};

}  // namespace zorvane
