// The controller of the picture hunt's scene. To what both hunt scenes do it adds the first guides, the energy offer,
// the way on to the next chapter, and a home for the shop character.
#pragma once

#include "engine/ui/view.h"
#include "hunt/scene/hunt_scene_manager.h"

namespace zorvane {

// When a template is registered under this key, every hunt scene gets a copy of it, in the world and at its origin.
inline constexpr const char* kShopCharacterTemplate = "FindPicture/LuloShop";

class FindPictureManager final : public HuntSceneManager {
 public:
  Ref<Node> objNextChapterButton;
  Ref<Node> transCornerButtons;  // a column at the screen's right edge, for the shop character's button

  // Where the shop character stands; empty until the map has loaded.
  Ref<Node> GetLuloShop() const;
  void OnClickNextChapter();

  void Start() override;

 private:
  std::string MapKey() const override;
  HuntMap& AddMap(Node& node) const override;
  void OnMapPlaced() override;
  bool IsFindEvent() const override;
  void OnOutOfEnergy() override;
  void OnTappedFind() override;
  void OnReachingLobby() override;

  void OnEpisodeChanged();

  Handle nextChapterCheck;
};

ui::View FindPictureView(FindPictureManager& scene);

}  // namespace zorvane
