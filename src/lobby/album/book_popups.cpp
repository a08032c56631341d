/*
 * Fills the three book popups as they start and carries out their buttons. Each Start looks up the
 * rows of its chapter or book, writes the texts and pictures, and gives the type and number to its
 * ClaimBoard. When the puzzle or recipe board reports completion, the popup does the same as when
 * its reward button is pressed. The buttons that lead into a chapter go through EnterChapter and
 * then dismiss the popup, and closing ends in OnBookClosed.
 */
#include "lobby/album/book_popups.h"

#include "foundation/data_manager.h"
#include "foundation/json_manager.h"
#include "foundation/quests/quest_records.h"
#include "foundation/save/save_manager.h"
#include "foundation/sprite_manager.h"
#include "foundation/tables/catch_tables.h"
#include "foundation/tables/lobby_tables.h"
#include "foundation/user_manager.h"
#include "lobby/album/reward_guides.h"
#include "lobby/chapters/chapter_rules.h"
#include "platform/log.h"
#include "strings/collections.h"

namespace zorvane {
namespace {

// Serves any table with ChapterID, NameID and DescID columns. If the chapter has no row, both
// texts stay as they were.
template <class Desc>
void Describe(int chapter, Text& name, Text& reward) {
  const Desc* row = FindRow(&Desc::ChapterID, chapter);
  if (!row) return;
  name.SetText(Localize(StringId{row->NameID}));
  reward.SetText(Localize(StringId{row->DescID}));
}

bool CanEnterCatchMode(int chapter) {
  return CatchChapterRecord(chapter) && IsCatchGaugeReached(chapter) && IsCatchGaugeFull(chapter);
}

// The chapter is set and saved before the signal fires, so a listener that changes the scene
// already finds the new one.
void EnterChapter(int chapter, const Subject<>& sceneIn) {
  User().userInfo.currentChapter = chapter;
  Save(ESaveData::UserInfo);
  sceneIn.Fire();
}

}  // namespace

// The board finishes first, so the red dots and the caller's callback see the state after it. The
// callback may be empty.
void OnBookClosed(ClaimBoard& board, const Action& actInitData) {
  board.Finish();
  User().OnAlbumRedDotCheck.Fire();
  if (actInitData) actInitData();
}

void PopupBoxPuzzleAlbum::Start() {
  Describe<FO_CollectionDesc>(param.chapterID, *txAlbumName, *txReward);
  ShowBonusGame();
  txGuide->SetText(Localize(Str::AlbumGuide, param.chapterID));
  board->InitData(EAlbumType::Puzzle, param.chapterID);
  board->onCompleted.Subscribe(this, [this] { OnClickGuide(); });
}

void PopupBoxPuzzleAlbum::ShowBonusGame() {
  const EGamePackType game = DataManager::GetPuzzleAlbumPackType(param.chapterID);
  const Sprite picture = ArcadeGamePicture(game);
  // A missing picture is an error only if the chapter has a game; for None it is expected.
  if (!picture && game != EGamePackType::None) LogError("Sprite load failed");
  imgMapimg->SetSprite(picture);
  // The picture and the name are hidden on separate conditions: a game whose picture fails to load
  // still shows its name.
  objMapimgGroup->SetActive(static_cast<bool>(picture));
  txGameName->SetText(ArcadeGameName(game));
  txGameName->SetActive(game != EGamePackType::None);
}

void PopupBoxPuzzleAlbum::OnClickChapter() {
  // Without a record of the chapter the press does nothing and the popup stays open.
  if (!ChapterRecord(param.chapterID)) return;
  EnterChapter(param.chapterID, User().OnFOSceneIn);
  Dismiss();
}

void PopupBoxPuzzleAlbum::OnClickGuide() { ShowAlbumBonusGuide(param.chapterID); }

void PopupBoxPuzzleRecipe::Start() {
  Describe<Catch_RecipeDesc>(param.chapterID, *txAlbumName, *txReward);
  if (const Catch_RecipeReward* reward = FindRow(&Catch_RecipeReward::ChapterID, param.chapterID)) {
    imgRewardProfile->SetSprite(SpriteManager::GetSpriteProfile(reward->RewardProfile3));
    imgRewardFrame->SetSprite(SpriteManager::GetSpriteFrame(reward->RewardFrame));
  }
  btChapter->grey = !CanEnterCatchMode(param.chapterID);
  board->InitData(EAlbumType::Recipe, param.chapterID);
  board->onCompleted.Subscribe(this, [this] { OnClickReward(); });
}

void PopupBoxPuzzleRecipe::OnClickChapter() {
  // The same test greys the button in Start; it is made again here so that a press on the grey
  // button has no effect.
  if (!CanEnterCatchMode(param.chapterID)) return;
  EnterChapter(param.chapterID, User().OnFOSceneCatchWembelIn);
  Dismiss();
}

void PopupBoxPuzzleRecipe::OnClickReward() {
  ShowPopup(PopupBoxType::PopupBoxRecipeGuideAndReward,
            PopupBoxRecipeGuideAndRewardParam{.iChapterID = param.chapterID});
}

void UIStampBase::InitData(const StampData& stamp) {
  const double progress = StampProgress(stamp);
  txStampBookName->SetText(Localize(StringId{stamp.NameID}));
  txStampMission->SetText(Localize(StringId{stamp.DescID}, stamp.TargetValue, stamp.CollectionType2));
  txCount->SetText(Format("{0}/{1}", progress, stamp.TargetValue));
  imgGauge->SetProgress(progress, stamp.TargetValue);
}

void PopupBoxPuzzleStamp::Start() {
  const Collection& stamps = Collection::Of(EAlbumType::Stamp);
  const int book = param.iStampBookID;
  if (const auto name = stamps.NameOf(book)) {
    txCoverTitle->SetText(Localize(*name));
    txStampBookName->SetText(Localize(Str::StampBookTitle, Localize(*name)));
  }
  // Places count from 1 and lines from 0, so place 1 fills uiStampBases[0]. The vector must hold
  // kStampsPerBook lines, which StampSheet sees to.
  for (int place = 1; place <= kStampsPerBook; ++place) {
    UIStampBase& line = *uiStampBases[place - 1];
    const StampData* stamp = FindRow(&StampData::StampUID, stamps.PieceAt(book, place));
    // A place with no row in the table, or with a hidden stamp, gets its line hidden instead of
    // filled.
    if (stamp && !IsStampHidden(*stamp)) {
      line.InitData(*stamp);
    } else {
      line.Hide();
    }
  }
  board->InitData(EAlbumType::Stamp, book);
}

}  // namespace zorvane
