// The controller of catch mode's scene. To what both hunt scenes do it adds the counter of Wembels still to catch, the
// opening cartoon and the episode intros, and the bonus stage.
#pragma once

#include "engine/ui/view.h"
#include "hunt/scene/hunt_scene_manager.h"

namespace zorvane {

class BonusStage;

class FindPictureCatchManager final : public HuntSceneManager {
 public:
  Ref<Node> objLeftWembel;
  Ref<Text> txLeftWembelCount;
  Ref<Node> objLeftRecipe;
  Ref<Image> imgRecipe;
  Ref<BonusStage> bonusStage;  // empty in the story

  void Start() override;

 private:
  std::string MapKey() const override;
  HuntMap& AddMap(Node& node) const override;
  void OnMapPlaced() override;
  bool TakesTaps() const override;
  bool FindsCostEnergy() const override;
  void OnIdleOffer() override { OnJackpotShopCheck(); }

  void StartStory();
  void CheckFirstVisit();
  void PlayMusic() const;
  void OnReflashQuestUI();
  void GiveGuideMagnifier();

  bool isCartoonDue = false;
};

ui::View FindPictureCatchView(FindPictureCatchManager& scene);

}  // namespace zorvane
