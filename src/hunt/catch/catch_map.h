// The map of catch mode. It has no clouds and no bubbles, and clears a quest on the very find that completes it. In a
// bonus stage it holds that stage's objects alone, all in sight from the start, and follows no quest.
#pragma once

#include <vector>

#include "hunt/map/hunt_map.h"

namespace zorvane {

class CatchMap final : public HuntMap {
 public:
  Finds& Records() const override;
  void Start() override;

 private:
  Findable& AddFindable(Node& node, const MapPlacement& placement) override;
  void BuildMarks(const MapFile& file) override { cameraRange = file.areas.front().bound; }
  std::vector<TrackedQuest> QuestsToTrack() const override;
  void OnQuestComplete(int questID) override;
  bool IsPiece(int objectID) const override;

  std::vector<Vec2> cameraRange;
};

// Shows the oldest recipe popup that catch mode still owes, and checks the quests once the last one closes. False
// when none is owed.
bool ShowOwedRecipePopup();

}  // namespace zorvane
