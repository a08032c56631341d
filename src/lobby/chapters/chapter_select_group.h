// The chapter list: a card for each chapter with its island, its episode and the album pieces claimed, and after them a
// locked card for what is still to come.
#pragma once

#include <vector>

#include "engine/ui/view.h"

namespace zorvane {

class ChapterSelectGroup : public Component {
 public:
  int iChapter = 1;
  Ref<Text> txChapter;
  Ref<Text> txEpisodeNum;
  Ref<Image> imgSelectChapter;
  Ref<Node> imgColorBG;
  Ref<Node> imgSelectLine;
  Ref<Node> imgAlbumAlramChapterIcon;
  Ref<Node> objClosed;
  Ref<Node> objProgress;
  Ref<Node> collectionItemGroup;  // stands in for the markers until the album opens
  Ref<Node> collectionItemOpenListGroup;
  std::vector<Ref<Node>> chapterPieces;
  Ref<Node> objLockGroup;
  Ref<Text> txGuideLine2;

  void OnEnable() override { ChapterReflash(); }
  void OnChapterChange();

 private:
  void ChapterReflash();
  void ShowProgress();
};

ui::View ChapterListView(const ui::Command& close);

}  // namespace zorvane
