// Announce that a chapter's puzzle album, or its recipe book, has opened.
#pragma once

#include "foundation/popup/params/album_params.h"
#include "foundation/popup/params/quest_params.h"
#include "foundation/popup/popup_box.h"

namespace zorvane {

class Image;
class Text;

// What both popups share, so that one template can fill and lay out either of them. Record is the
// parameter type and has to carry iChapter and actClose.
template <class Record>
class BookOpenPopup : public Popup<Record> {
 public:
  Ref<Text> txDesc;
  Ref<Image> imgAlbum;

  // actClose may be empty. The base class depends on Record, so param is found only through
  // this->.
  void Close() override {
    if (this->param.actClose) this->param.actClose();
  }
};

class PopupBoxPuzzleAlbumOpen : public BookOpenPopup<PopupBoxPuzzleAlbumOpenParam> {
 public:
  void Start() override;
};

class PopupBoxPuzzleRecipeOpen : public BookOpenPopup<PopupBoxPuzzleRecipeOpenParam> {
 public:
  void Start() override;
};

ui::View PuzzleAlbumOpenView(PopupBoxPuzzleAlbumOpen& popup);
ui::View PuzzleRecipeOpenView(PopupBoxPuzzleRecipeOpen& popup);

}  // namespace zorvane
