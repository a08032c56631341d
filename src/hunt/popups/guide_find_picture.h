// The hunt's picture guide, in three variants. Closing it marks that variant as seen.
#pragma once

#include "foundation/popup/params/quest_params.h"
#include "foundation/popup/popup_box.h"

namespace zorvane {

enum class HuntGuide { Find, Energy, Magnifier };

class PopupBoxGuideFindPicture : public Popup<PopupBoxGuideFindPictureParam> {
 public:
  Ref<Node> objItemGuide;
  Ref<Node> objItemEnergy;
  Ref<Node> objPuzzleItemGuide;

  void Start() override;
  void Close() override;

 private:
  HuntGuide Variant() const;
};

void ShowHuntGuide(HuntGuide guide);
// Issues what is due in the current chapter. The first guide holds this back until it is closed.
void IssueChapterQuests();

ui::View GuideFindPictureView(PopupBoxGuideFindPicture& guide);

}  // namespace zorvane
