// What happens once the last object of a hunt quest is found: a short pause, the payment, saved at once, and the popups
// that show it. It outlives the scene, so a player who leaves in the meantime sees the rest of it in the next one.
#pragma once

#include <map>
#include <optional>
#include <vector>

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
  struct Clear {
    std::optional<Ref<Node>> popup;  // the one whose close the clear waits for, once that has opened
    std::vector<Action> seen;        // what the payment shows once the popups are done
  };

  void _QuestClear(int questID);
  // These are handed a row of the table, which lasts for the whole run.
  void PayThenShow(const FO_QuestData& quest);
  void ShowNextChapter(const FO_QuestData& quest);
  bool Pay(const FO_QuestData& quest, std::vector<Action>& seen);

  void ShowOnTheWay(const FO_QuestData& quest, PopupBoxType type, PopupParam param);
  void ShowWhereThePopupIsLost();
  void ShowPaid(int questID);

  std::map<int, Clear> questsInClear;
};

}  // namespace zorvane
