// The hunt's button to Tazzel's chapter missions. It shows the progress of the first mission that is not claimed, and
// hides when there is none. Finds that count for a mission fly to it.
#pragma once

#include <vector>

#include "engine/ui/view.h"

namespace zorvane {

class Image;
class Text;
struct Event_TazzelMission;

class ChapterMissionButton : public Component {
 public:
  Ref<Node> btTazzelMission;
  Ref<Node> objTazzelNotify;
  Ref<Text> txTazzelMissionCount;
  Ref<Image> imgMissionObject;
  Ref<Node> objFxGetTazzel;

  bool IsTazzelObject(int questID, int findObjectID) const;
  void OnFindLanded();
  void OnClickEventTazzelMission();
  void Start() override;

 private:
  static std::vector<const Event_TazzelMission*> UnclaimedMissions();
  void TazzelMissionReflash();
};

ui::View ChapterMissionButtonView();

}  // namespace zorvane
