// A large illustrated map with things to find on it: what the hunt's chapter map and the catch map have in common. It
// builds the pictures and placements of a map file, shows the placements that the held quests ask for, and notices
// when a quest is complete. The map stands at the world's origin.
#pragma once

#include <vector>

#include "engine/core/node.h"
#include "engine/draw/sprite.h"
#include "hunt/find_records.h"
#include "hunt/map/findable.h"
#include "hunt/map/map_file.h"

namespace zorvane {

class MapDecoration;

class HuntMap : public Component {
 public:
  // Drawing orders in the world. Scenery and placements are at 0, and lie over each other as the file lists them.
  static constexpr int kCoverOrder = 100;
  static constexpr int kCarriedOrder = 200;

  int chapterID = 0;
  std::string music;
  Color background;
  // In the order of the file. Those found in an earlier visit may be gone.
  std::vector<Ref<Findable>> findObjects;
  int currentCount = 0;  // finds made by tapping in this visit

  // Call once, before the node is put into the world.
  void Build(const MapFile& file);

  // The finds of this kind of map, over all chapters.
  virtual Finds& Records() const = 0;
  bool IsFindObject(int questID, int id, int uid) const;
  // Records the placement as found; false when it was already.
  bool AddFindUID(const Findable& placement);
  // Shows what may be seen now, and clears the quests that are complete. Call it after every find.
  void ReflashCondition();

  // Up to `count` objects for a tool to take, drawn by chance.
  std::vector<Ref<Findable>> GetFindObjects(int count) const;
  // What the magnifier points at: the first visible object that the other tools leave alone.
  Ref<Findable> GetPieceObject() const;

  Vec2 GetCameraStartPos() const { return cameraStartPos; }
  void OnTestBackGroundColor(bool show) { objChapter->SetActive(show); }

  void Start() override;
  void OnDestroy() override;

 protected:
  struct TrackedQuest {
    int questID = 0;
    std::vector<QuestNeed> needs;
  };

  virtual Findable& AddFindable(Node& node, const MapPlacement& placement) = 0;
  virtual void BuildMarks(const MapFile& file) = 0;
  virtual std::vector<TrackedQuest> QuestsToTrack() const = 0;
  virtual void OnQuestComplete(int questID) = 0;
  virtual bool IsPiece(int objectID) const = 0;
  // Adds to a tool's draw that came up short.
  virtual void TopUp([[maybe_unused]] std::vector<Ref<Findable>>& taken, [[maybe_unused]] int count) const {}

  // Begins to follow the held quests.
  void TrackQuests();
  void ShowAllowedObjects();
  Node& AddScenery(Node& parent, const MapPicture& picture);

  std::vector<TrackedQuest> myQuestDatas;

 private:
  Node& AddPicture(Node& parent, const MapPicture& picture);
  void AddPlacement(Node& parent, const MapPicture& picture);
  void ExpectPictures(const MapFile& file) const;
  void OnReflashCurrentChapterEpisode();

  std::vector<Sprite> tiles;
  Color sceneryTint;
  Vec2 cameraStartPos;
  Ref<Node> objChapter;  // the ground
  Ref<MapDecoration> decoration;
};

}  // namespace zorvane
