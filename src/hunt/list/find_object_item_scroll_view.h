// The picture hunt's strip. The rows of characters' quests stand first and have a total of their own.
#pragma once

#include "foundation/enums.h"
#include "hunt/list/object_list.h"

namespace zorvane {

class ChapterMissionButton;
class FindWembelEffectGroup;
class UIFOOpenMap;

class FindObjectItemScrollView final : public ObjectList {
 public:
  Ref<Node> objQuestItemGroup;
  Ref<Text> txTotalQuestCount;
  Ref<ChapterMissionButton> uiTazzelButton;
  Ref<FindWembelEffectGroup> findWembelEffectGroup;

  void Awake() override;

 private:
  void AddRows() override;
  void ShowTotals() override;
  std::optional<std::string> Advice() const override;

  void MoveWorldObjectToUI(Findable& object);
  void FlyToMission(Findable& object, UIFindObjectGroup& row, int found);
  static Total TotalOf(EQuestType type);
  std::optional<StringId> StoryAdvice() const;

  Ref<UIFOOpenMap> uIFOOpenMap;
};

}  // namespace zorvane
