// What happens once the last object of a hunt quest is found: a short pause, the popups that show the reward, and the
// payment. It outlives the scene, so a player who leaves in the meantime is paid all the same, and exactly once.
#pragma once

#include <map>
#include <optional>

#include "foundation/popup/popup_box.h"
#include "foundation/singleton.h"

namespace zorvane {

struct FO_QuestData;

class QuestClears : public Singleton<QuestClears> {
 public:
  // Does nothing for a quest that is being cleared already.
  void Begin(int questID);
  bool IsAnyPending() const { return !questsInClear.empty(); }

  void Awake() override;

 private:
  void _QuestClear(int questID);
  // These are handed a row of the table, which lasts for the whole run.
  void ShowItemReward(const FO_QuestData& quest);
  void ShowNextChapter(const FO_QuestData& quest);
  void Pay(const FO_QuestData& quest);

  void ShowOnTheWay(const FO_QuestData& quest, PopupBoxType type, PopupParam param);
  void PayWhereThePopupIsLost();

  // By quest: the popup whose close the clear waits for, once that has opened.
  std::map<int, std::optional<Ref<Node>>> questsInClear;
};

}  // namespace zorvane
