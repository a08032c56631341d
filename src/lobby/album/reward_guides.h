// The popups that tell what a finished book earns: a bonus in an arcade game for an album, and a new look for the
// profile for a recipe book. They only explain; the claim of the last piece pays.
#pragma once

#include <string>
#include <vector>

#include "foundation/enums.h"
#include "foundation/popup/popup_box.h"

namespace zorvane {

struct PopupBoxGuideAndRewardParam : PopupBoxBaseParam {
  bool isReward = false;  // with confetti
};

class AlbumBonusGuide : public Popup<PopupBoxGuideAndRewardParam> {
 public:
  void Start() override { objFxGet->SetActive(param.isReward); }

  Ref<Node> objFxGet;
};

class PopupBoxWRGuideAndReward final : public AlbumBonusGuide {};
class PopupBoxRSPGuideAndReward final : public AlbumBonusGuide {};
class PopupBoxZiz007GuideAndReward final : public AlbumBonusGuide {};
class PopupBoxWemtrisGuideAndReward final : public AlbumBonusGuide {};
class PopupBoxWaitlistGuideAndReward final : public AlbumBonusGuide {};
class PopupBoxWRGuideAndReward2 final : public AlbumBonusGuide {};
class PopupBoxRhythmGuideAndReward final : public AlbumBonusGuide {};

// For a chapter without a bonus it shows a notice.
void ShowAlbumBonusGuide(int chapter);

// Both are empty for EGamePackType::None.
Sprite ArcadeGamePicture(EGamePackType game);
std::string ArcadeGameName(EGamePackType game);

struct PopupBoxRecipeGuideAndRewardParam : PopupBoxBaseParam {
  int iChapterID = -1;
};

class PopupBoxRecipeGuideAndReward : public Popup<PopupBoxRecipeGuideAndRewardParam> {
 public:
  void Start() override;

  Ref<Image> imgFrame;
  std::vector<Ref<Image>> imgProfiles;
  Ref<Text> txState;
};

void RegisterRewardGuides();

}  // namespace zorvane
