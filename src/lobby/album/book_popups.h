// The popups that lay one book open: a chapter's puzzle album, its recipe book, and a stamp book. The claiming itself
// is the work of their ClaimBoard.
#pragma once

#include <vector>

#include "foundation/popup/popup_box.h"
#include "foundation/theme/meters.h"
#include "lobby/album/claim_board.h"

namespace zorvane {

// In all three, `actInitData` runs as the popup closes.
struct PopupBoxPuzzleAlbumParam : PopupBoxBaseParam {
  int chapterID = 1;
  Action actInitData;
};

struct PopupBoxPuzzleRecipeParam : PopupBoxBaseParam {
  int chapterID = 1;
  Action actInitData;
};

struct PopupBoxPuzzleStampParam : PopupBoxBaseParam {
  int iStampBookID = 1;
  Action actInitData;
};

void OnBookClosed(ClaimBoard& board, const Action& actInitData);

template <class Record>
class BookPopup : public Popup<Record> {
 public:
  void Close() override { OnBookClosed(*board, this->param.actInitData); }

  Ref<ClaimBoard> board;
};

class PopupBoxPuzzleAlbum : public BookPopup<PopupBoxPuzzleAlbumParam> {
 public:
  void Start() override;
  // Goes to the chapter's hunt, if the player has reached it.
  void OnClickChapter();
  void OnClickGuide();

  Ref<Text> txAlbumName;
  Ref<Text> txReward;
  Ref<Text> txGuide;
  Ref<Text> txGameName;
  Ref<Node> objMapimgGroup;
  Ref<Image> imgMapimg;

 private:
  void ShowBonusGame();
};

class PopupBoxPuzzleRecipe : public BookPopup<PopupBoxPuzzleRecipeParam> {
 public:
  void Start() override;
  // Goes to the chapter's catch mode, if that is open and charged.
  void OnClickChapter();
  void OnClickReward();

  Ref<Text> txAlbumName;
  Ref<Text> txReward;
  Ref<Image> imgRewardProfile;
  Ref<Image> imgRewardFrame;
  Ref<Node> btChapter;
};

// A stamp's mission.
class UIStampBase : public Component {
 public:
  void InitData(const StampData& stamp);

  Ref<Text> txStampBookName;  // the stamp's own title
  Ref<Text> txStampMission;
  Ref<Text> txCount;
  Ref<Gauge> imgGauge;
};

class PopupBoxPuzzleStamp : public BookPopup<PopupBoxPuzzleStampParam> {
 public:
  void Start() override;

  Ref<Text> txStampBookName;
  Ref<Text> txCoverTitle;
  std::vector<Ref<UIStampBase>> uiStampBases;
};

void RegisterBookPopups();

}  // namespace zorvane
