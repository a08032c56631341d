// Two small popups of the hunt: what a new quest asks for, and the piece that a quest has just earned.
#pragma once

#include "foundation/popup/chained_popup.h"
#include "foundation/popup/params/quest_params.h"

namespace zorvane {

class Image;
class Text;

class PopupBoxFindObjectList : public ChainedPopup<PopupBoxFindObjectListParam> {
 public:
  Ref<Node> transContent;

  void Start() override;
};

// An album piece, with the way to the album; or a recipe item of catch mode.
class PopupBoxFindCollection : public ChainedPopup<PopupBoxFindCollectionParam> {
 public:
  Ref<Text> txTitle;
  Ref<Text> txLine;
  Ref<Image> imgItem;
  Ref<Node> btGoAlbum;

  void Start() override;
  void OnClickGoAlbum();
};

void RegisterFindPopups();

}  // namespace zorvane
