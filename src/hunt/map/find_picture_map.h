// A chapter map of the picture hunt. To what every map does it adds the areas that lie under clouds until they are
// opened, the characters who give quests, and the shop character's place.
#pragma once

#include <vector>

#include "hunt/map/hunt_map.h"

namespace zorvane {

class FONpcObject;

// One area of the map.
struct FPHiddenView {
  int index = 0;             // 0 is the base area; the others are rows of FO_MapOpen
  Ref<Node> animHiddenView;  // its clouds
  std::vector<Vec2> bound;   // of the camera, while this is the furthest area open
  Ref<Node> transWembelKey;  // the key bubble's place during that time; the last area has none
  bool isOpening = false;
};

class FindPictureMap final : public HuntMap {
 public:
  static constexpr int iPlayTime = 0;  // what a Time condition is held against; nothing advances it

  std::vector<FPHiddenView> hiddenViews;  // in opening order
  Ref<Node> transLuloShopPos;

  bool IsCollectionQuestHave() const { return static_cast<bool>(GetPieceObject()); }

  Finds& Records() const override;
  void Start() override;

 private:
  Findable& AddFindable(Node& node, const MapPlacement& placement) override;
  void BuildMarks(const MapFile& file) override;
  std::vector<TrackedQuest> QuestsToTrack() const override;
  void OnQuestComplete(int questID) override;
  bool IsPiece(int objectID) const override;
  void TopUp(std::vector<Ref<Findable>>& taken, int count) const override;

  Node& AddMark(std::string name, Vec2 position);
  void OfferPuzzleGuide();
  void MapHiddenViewReflash();
  Routine CameraMove(FPHiddenView view);

  std::vector<Ref<FONpcObject>> foNpcObjects;
  Handle puzzleGuideTimer;
};

}  // namespace zorvane
