// Announces that a chapter's puzzle album has opened.
#pragma once

#include "foundation/popup/params/quest_params.h"
#include "foundation/popup/popup_box.h"

namespace zorvane {

class PopupBoxPuzzleAlbumOpen : public Popup<PopupBoxPuzzleAlbumOpenParam> {
 public:
  Ref<Text> txDesc;
  Ref<Image> imgAlbum;

  void Start() override;
  void Close() override;
};

ui::View PuzzleAlbumOpenView(PopupBoxPuzzleAlbumOpen& popup);

}  // namespace zorvane
