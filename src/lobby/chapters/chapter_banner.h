// The current chapter on the lobby's hunt page: its sky, island and title, the buttons that play or buy it, and those
// that lead to another chapter.
#pragma once

#include "engine/ui/view.h"

namespace zorvane {

class LobbyManager;

class ChapterBanner : public Component {
 public:
  Ref<LobbyManager> lobby;
  Ref<Image> imgSky;  // empty for a chapter that keeps the plain blue one
  Ref<Image> imgIsland;
  Ref<Node> imgTitleGroup;
  Ref<Text> txTitle;
  Ref<Text> txChapterNum;
  Ref<Node> objChapterLock;
  Ref<Node> chapterList;
  Ref<Node> btChapterPrev;
  Ref<Node> btChapterNext;
  Ref<Node> btChapterPlay;
  Ref<Node> btChapterBuy;
  Ref<Text> txChapterBuyPrice;
  Ref<Node> btCatchWembel;  // the catch area, but for its lock
  // A chapter has newly opened.
  Ref<Node> objAlbumAlramChapterListIcon;
  Ref<Node> objAlbumAlramChapterNext;
  // The next chapter has never been looked at.
  Ref<Node> objAlbumAlramChapterNext_NoHave;

  void Reflash();

  void OnChapterChange(int chapter);
  void OnClickChapterChange(bool isNext);
  void OnChapterList(bool isShown) { chapterList->SetActive(isShown); }
  void OnClickChapterPlay();
  void OnClickChapterBuy();

 private:
  void ShowPictures(int chapter);
  void ShowOpenOrClosed();
  void ShowWaysOn(int chapter);
};

ui::View ChapterBannerView(ChapterBanner& banner, LobbyManager& lobby);

}  // namespace zorvane
