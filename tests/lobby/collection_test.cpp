/*
 * Checks when the puzzle, recipe and stamp books open and which claims on their pieces pay. Each
 * test writes straight into the save behind User(), adding table rows where it needs its own, then
 * asks the Collection of one album type and compares the answer with what the save records. Claim
 * changes that save, so the order of the calls matters: a repeated claim tests what the first one
 * left behind.
 */
#include "lobby/album/collection.h"

#include "foundation/state_fixture.h"
#include "foundation/tables/lobby_tables.h"

namespace zorvane {
namespace {

class Collections : public StateTest {
 protected:
  // Places count from 1 and the loop stops before kJigsawPieces, so just the last place stays open
  // and one more claim can complete the book.
  static void FillAllButLast(const Collection& collection, int chapter, std::vector<int>& claimed) {
    for (int place = 1; place < kJigsawPieces; ++place) claimed.push_back(collection.PieceAt(chapter, place));
  }
  // Counts from a fresh PUserInfo, so a starting balance is not taken for a payment.
  int VoltsPaid() const { return User().userInfo.miniGameOpen - PUserInfo().miniGameOpen; }

  const Collection& puzzles = Collection::Of(EAlbumType::Puzzle);
  const Collection& recipes = Collection::Of(EAlbumType::Recipe);
  const Collection& stamps = Collection::Of(EAlbumType::Stamp);
};

TEST_F(Collections, APieceThatWasEarnedTwicePaysOnce) {
  PFindObjectInfo& info = User().findObjectInfo;
  FillAllButLast(puzzles, 3, info.foCollectionItems);
  // Piece 312 is not earned yet, so nothing is paid although the rest of the chapter is claimed.
  EXPECT_EQ(puzzles.Claim(3, 312), ClaimResult::NotPaid);

  // One claim has to use up both copies: the second pays nothing, and no copy is left waiting.
  info.foCollectionItemGets = {312, 312};
  EXPECT_EQ(puzzles.Claim(3, 312), ClaimResult::BookCompleted);
  EXPECT_EQ(puzzles.Claim(3, 312), ClaimResult::NotPaid);
  EXPECT_FALSE(puzzles.HasWaiting());
  EXPECT_EQ(info.clearCollectionAbility, std::vector{3});
  EXPECT_EQ(VoltsPaid(), kVoltsPerClaim);
}

TEST_F(Collections, AnAlbumOpensAtItsSecondEpisodeAndARecipeBookWithAPieceOfItsChapterOrALaterOne) {
  User().findObjectInfo.currentChapterData = {{.iChapter = 1, .iEpisode = 2}, {.iChapter = 2, .iEpisode = 1}};
  EXPECT_TRUE(puzzles.IsOpen(1));
  EXPECT_FALSE(puzzles.IsOpen(2));

  User().catchWembel.currentChapterData = {{.iChapter = 1}, {.iChapter = 3}, {.iChapter = 4}};
  // Piece 10301 belongs to chapter 3. It opens chapter 3 and the earlier chapter 1, but not
  // chapter 2, which is missing from currentChapterData, nor chapter 4, which would need a piece
  // of its own or a later chapter.
  User().catchWembel.foRecipeItems = {10301};
  EXPECT_TRUE(recipes.IsOpen(1));
  EXPECT_FALSE(recipes.IsOpen(2));
  EXPECT_TRUE(recipes.IsOpen(3));
  EXPECT_FALSE(recipes.IsOpen(4));
}

TEST_F(Collections, ARecipeBookWithoutARewardRowIsNotRecordedAsPaid) {
  PCatchWembel& info = User().catchWembel;
  FillAllButLast(recipes, 2, info.foRecipeItems);
  info.foRecipeItemGets = {10212};
  EXPECT_EQ(recipes.Claim(2, 10212), ClaimResult::NotPaid);
  // The piece itself counts as claimed even though the book's reward could not be paid; only the
  // book stays out of recipeRewardDone.
  EXPECT_TRUE(recipes.IsClaimed(10212));
  EXPECT_TRUE(info.recipeRewardDone.empty());
  EXPECT_EQ(CountLog("레시피 보상 json이 없음! 챕터ID: 2"), 1);
}

TEST_F(Collections, AStampNeedsItsWholeTargetAndAHiddenOneDoesNotCount) {
  const auto stamp = [](int id, int target) {
    return StampData{.StampUID = id,
                     .StampBookID = 2,
                     .CollectionType1 = ECollectionType::Purchase,
                     .CollectionType2 = -1,
                     .TargetValue = target};
  };
  JsonManager::Instance().SetJson<StampData>({stamp(7, 3), stamp(8, -1)});
  EXPECT_EQ(stamps.PiecesOf(2), std::vector{7});

  // SetCollectionValue adds to the count: 2.5 falls short of the target of 3, and the 0.5 further
  // down makes it exactly 3.
  User().SetCollectionValue(ECollectionType::Purchase, -1, -1, 2.5);
  EXPECT_FALSE(stamps.HasWaitingIn(2));
  EXPECT_EQ(stamps.Claim(2, 7), ClaimResult::NotPaid);
  // A count of 2.5 is above stamp 8's target of -1, so a bare comparison would pay it; the
  // negative target has to be ruled out first.
  EXPECT_EQ(stamps.Claim(2, 8), ClaimResult::NotPaid);

  User().SetCollectionValue(ECollectionType::Purchase, -1, -1, 0.5);
  // Stamp 7 alone completes the book, because stamp 8 is not one of its pieces.
  EXPECT_EQ(stamps.Claim(2, 7), ClaimResult::BookCompleted);
  EXPECT_EQ(stamps.Claim(2, 7), ClaimResult::NotPaid);
  EXPECT_EQ(VoltsPaid(), kVoltsPerClaim);
}

}  // namespace
}  // namespace zorvane
