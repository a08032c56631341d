/*
 * Holds the rules by which pieces are listed, found waiting and claimed, behind one interface for
 * three kinds of book. The two jigsaw collections share one Claim and differ in their tables, ids
 * and ledger, the lists in the player's records that a piece moves between. Stamps have no waiting
 * list: whether one waits is worked out from its progress whenever it is asked. Each Claim records
 * the piece first and tests for a complete book afterwards, because the test reads the same
 * records.
 */
#include "lobby/album/collection.h"

#include <algorithm>

#include "foundation/data_manager.h"
#include "foundation/json_manager.h"
#include "foundation/quests/quest_records.h"
#include "foundation/save/save_manager.h"
#include "foundation/sprite_manager.h"
#include "foundation/tables/catch_tables.h"
#include "foundation/tables/hunt_tables.h"
#include "foundation/tables/lobby_tables.h"
#include "foundation/user_manager.h"
#include "platform/log.h"

namespace zorvane {
namespace {

constexpr int kPieceIdsPerChapter = 100;
constexpr int kRecipeIdBase = 10000;
// A marker in the TargetValue column and not a real target. IsStampHidden must be asked before a
// comparison with progress, since a progress of 0 already exceeds it.
constexpr int kHiddenStampTarget = -1;

// The values of a column, each once, in order of first appearance.
template <class Row>
std::vector<int> Distinct(const std::vector<Row>& rows, int Row::*column) {
  std::vector<int> values;
  // Several rows may share a value, as all the pieces of a chapter share its ChapterID, yet the
  // result must name each book once.
  for (const Row& row : rows) AddUnique(values, row.*column);
  return values;
}

template <class Row>
std::optional<StringId> NameIn(int Row::*key, int book) {
  const Row* row = FindRow(key, book);
  // A key without a row gives an empty optional, which lets the caller leave its text as it is.
  return row ? std::optional(StringId{row->NameID}) : std::nullopt;
}

Sprite LoadCover(const char* folder, int book) {
  // The folder name is used twice and the number is padded to two digits: "Album" and 3 give
  // "Album/Album_Package03".
  const Sprite cover = Sprite::Find(Format("{0}/{0}_Package{1:00}", folder, book));
  if (!cover) LogError("{0}_Package Sprite load failed (챕터: {1})", folder, book);
  return cover;
}

// These volts bypass the reward rules, so they do not count towards the stamps for volts gained.
void PayForClaim() {
  User().userInfo.miniGameOpen += kVoltsPerClaim;
  // Writes the whole UserInfo block, which StampBooks::Claim relies on to save its stamp as well.
  // The jigsaw lists live in other blocks and need their own save.
  Save(ESaveData::UserInfo);
}

// A picture of twelve pieces for each chapter.
class Jigsaws : public Collection {
 public:
  bool IsClaimed(int piece) const override { return Contains(GetLedger().claimed, piece); }
  bool IsWaiting(int piece) const override { return Contains(GetLedger().waiting, piece); }
  bool HasWaiting() const override { return !GetLedger().waiting.empty(); }

  ClaimResult Claim(int chapter, int piece) const override {
    // The ledger is const, but its members are references, so the changes below reach the player's
    // own lists.
    const Ledger ledger = GetLedger();
    const auto waiting = std::find(ledger.waiting.begin(), ledger.waiting.end(), piece);
    // A piece that is not waiting earns nothing, so a second press on the same cell ends here.
    if (waiting == ledger.waiting.end()) return ClaimResult::NotPaid;
    ledger.waiting.erase(waiting);
    // A waiting piece that had been claimed before leaves the waiting list but brings no second
    // payment.
    if (!AddUnique(ledger.claimed, piece)) return ClaimResult::NotPaid;

    // Runs after the piece has joined the claimed list, or the last piece of a chapter would never
    // be seen to complete it. The completed list keeps the book's reward from being paid again.
    const bool completes = HasAllIDsForChapter(chapter) && !Contains(ledger.completed, chapter);
    if (completes) {
      if (!PayBookReward(chapter)) return ClaimResult::NotPaid;
      ledger.completed.push_back(chapter);
    }
    PayForClaim();
    // This block holds the waiting, claimed and completed lists, so one save covers all three
    // changes.
    Save(ledger.block);
    return completes ? ClaimResult::BookCompleted : ClaimResult::Paid;
  }

 protected:
  // Where the player's records keep this collection.
  struct Ledger {
    std::vector<int>& waiting;
    std::vector<int>& claimed;
    std::vector<int>& completed;  // chapters
    ESaveData block;
  };

  // Protected because it is not virtual: a collection cannot be deleted through a pointer to this
  // class.
  ~Jigsaws() = default;

  virtual Ledger GetLedger() const = 0;
  virtual bool PayBookReward(int chapter) const = 0;

 private:
  bool HasAllIDsForChapter(int chapter) const {
    // Goes by the twelve places and not by the rows of the table, so eleven claimed pieces are not
    // enough, whichever one is left.
    for (int place = 1; place <= kJigsawPieces; ++place) {
      if (!IsClaimed(PieceAt(chapter, place))) return false;
    }
    return true;
  }
};

class PuzzleAlbums final : public Jigsaws {
  std::vector<int> Books() const override { return Distinct(Rows<FO_CollectionData>(), &FO_CollectionData::ChapterID); }
  std::optional<StringId> NameOf(int chapter) const override { return NameIn(&FO_CollectionDesc::ChapterID, chapter); }

  bool IsOpen(int chapter) const override {
    const PFindChapterData* reached = ChapterRecord(chapter);
    // A chapter without a record is closed, and so is one still at episode 1; episode 2 opens it.
    return reached && reached->iEpisode > 1;
  }

  std::vector<int> PiecesOf(int chapter) const override {
    return Distinct(RowsWhere(&FO_CollectionData::ChapterID, chapter), &FO_CollectionData::CollectionID);
  }
  // Chapter 2, place 3 gives 203. The table's CollectionID values must follow this scheme, because
  // the claim board looks for the result among PiecesOf.
  int PieceAt(int chapter, int place) const override { return chapter * kPieceIdsPerChapter + place; }

  Sprite Cover(int chapter) const override { return LoadCover("Album", chapter); }
  Sprite SmallPicture(int chapter, int place) const override {
    return ItemSprite(EItemClass::FOCollectionItem, PieceAt(chapter, place));
  }
  Sprite BigPicture(int chapter, int place) const override {
    return SpriteManager::GetSpriteCollectionBig(PieceAt(chapter, place));
  }

  Ledger GetLedger() const override {
    PFindObjectInfo& info = User().findObjectInfo;
    return {info.foCollectionItemGets, info.foCollectionItems, info.clearCollectionAbility, ESaveData::FindObjectInfo};
  }
  // Being among the completed chapters is the reward: the arcade games look there for their bonuses.
  bool PayBookReward(int) const override { return true; }
};

class RecipeBooks final : public Jigsaws {
  std::vector<int> Books() const override { return Distinct(Rows<Catch_RecipeDesc>(), &Catch_RecipeDesc::ChapterID); }
  std::optional<StringId> NameOf(int chapter) const override { return NameIn(&Catch_RecipeDesc::ChapterID, chapter); }

  // A piece of a later chapter opens the book too.
  bool IsOpen(int chapter) const override {
    // For chapter 2 the first id is 10201, so a piece 10305 opens the book and 10112 does not. The
    // chapter must have its own record in either case.
    const auto holdsAny = [first = PieceAt(chapter, 1)](const std::vector<int>& pieces) {
      return std::any_of(pieces.begin(), pieces.end(), [first](int piece) { return piece >= first; });
    };
    const Ledger ledger = GetLedger();
    return CatchChapterRecord(chapter) && (holdsAny(ledger.waiting) || holdsAny(ledger.claimed));
  }

  std::vector<int> PiecesOf(int chapter) const override {
    return Distinct(RowsWhere(&Catch_RecipeData::ChapterID, chapter), &Catch_RecipeData::RecipeID);
  }
  // Chapter 2, place 3 gives 10203. Ids rise with the chapter, which the comparison in IsOpen
  // depends on.
  int PieceAt(int chapter, int place) const override { return kRecipeIdBase + chapter * kPieceIdsPerChapter + place; }

  Sprite Cover(int chapter) const override { return LoadCover("Recipe", chapter); }
  Sprite SmallPicture(int chapter, int place) const override {
    return SpriteManager::GetSpriteRecipeMini(PieceAt(chapter, place));
  }
  Sprite BigPicture(int chapter, int place) const override {
    return SpriteManager::GetSpriteRecipeBig(PieceAt(chapter, place));
  }

  Ledger GetLedger() const override {
    PCatchWembel& info = User().catchWembel;
    return {info.foRecipeItemGets, info.foRecipeItems, info.recipeRewardDone, ESaveData::CatchWembel};
  }

  bool PayBookReward(int chapter) const override {
    // The row is looked up before anything is given, so a chapter without one hands out neither
    // the frame nor a profile.
    const Catch_RecipeReward* reward = FindRecipeReward(chapter);
    if (!reward) return false;
    DataManager& data = DataManager::Instance();
    data.SaveRewardItem(ToReward(EItemClass::Frame, reward->RewardFrame, 1));
    for (const int profile : {reward->RewardProfile1, reward->RewardProfile2, reward->RewardProfile3}) {
      data.SaveRewardItem(ToReward(EItemClass::Profile, profile, 1));
    }
    return true;
  }
};

// A stamp waits from the moment that its counter reaches its target.
class StampBooks final : public Collection {
  std::vector<int> Books() const override { return Distinct(Rows<StampBookData>(), &StampBookData::StampBookID); }
  std::optional<StringId> NameOf(int book) const override { return NameIn(&StampBookData::StampBookID, book); }
  bool IsOpen(int) const override { return true; }

  std::vector<int> PiecesOf(int book) const override {
    // This is a copy of the rows, so removing the hidden stamps leaves the table untouched.
    std::vector<StampData> stamps = RowsWhere(&StampData::StampBookID, book);
    std::erase_if(stamps, IsStampHidden);
    return Distinct(stamps, &StampData::StampUID);
  }
  // Stamps are numbered straight through the books, six to each: book 1 has 1 to 6, and book 2,
  // place 3 gives 9. A hidden stamp still takes up its number.
  int PieceAt(int book, int place) const override { return (book - 1) * kStampsPerBook + place; }

  bool IsClaimed(int stamp) const override { return Contains(User().userInfo.getStamps, stamp); }

  bool IsWaiting(int stamp) const override {
    const StampData* row = FindRow(&StampData::StampUID, stamp);
    // The order matters: the row must exist before it is read, and a hidden stamp must drop out
    // before its target is compared. A stamp with target 10 waits from a progress of 10, not at
    // 9.5.
    return row && !IsStampHidden(*row) && !IsClaimed(stamp) && StampProgress(*row) >= row->TargetValue;
  }

  bool HasWaiting() const override {
    const std::vector<StampData>& stamps = Rows<StampData>();
    return std::any_of(stamps.begin(), stamps.end(), [this](const StampData& row) { return IsWaiting(row.StampUID); });
  }

  ClaimResult Claim(int book, int stamp) const override {
    if (!IsWaiting(stamp)) return ClaimResult::NotPaid;
    // Must come before PayForClaim, whose save writes this list together with the volts.
    User().userInfo.getStamps.push_back(stamp);
    PayForClaim();
    // Fired once the stamp is recorded, so that listeners such as UIStampPack already count it.
    User().OnStampReflash.Fire(stamp);
    // Both sides leave out hidden stamps, so a book with one hidden stamp is complete at five.
    return CountClaimed(book) == std::ssize(PiecesOf(book)) ? ClaimResult::BookCompleted : ClaimResult::Paid;
  }

  Sprite Cover(int book) const override { return LoadCover("Stamp", book); }
  Sprite SmallPicture(int book, int place) const override { return BigPicture(book, place); }
  Sprite BigPicture(int book, int place) const override { return SpriteManager::GetSpriteStamp(book, place); }
};

}  // namespace

const Collection& Collection::Of(EAlbumType type) {
  // The collections have no state, so one shared instance of each is enough. They last as long as
  // the program, which lets a pack or a board hold on to the reference.
  static constexpr PuzzleAlbums kPuzzleAlbums;
  static constexpr RecipeBooks kRecipeBooks;
  static constexpr StampBooks kStampBooks;
  if (type == EAlbumType::Puzzle) return kPuzzleAlbums;
  if (type == EAlbumType::Recipe) return kRecipeBooks;
  return kStampBooks;
}

bool Collection::HasWaitingIn(int book) const {
  const std::vector<int> pieces = PiecesOf(book);
  return std::any_of(pieces.begin(), pieces.end(), [this](int piece) { return IsWaiting(piece); });
}

int Collection::CountClaimed(int book) const {
  // Counts from the book's own list, so a claimed id that the tables no longer place in this book
  // is ignored.
  const std::vector<int> pieces = PiecesOf(book);
  return std::count_if(pieces.begin(), pieces.end(), [this](int piece) { return IsClaimed(piece); });
}

const Catch_RecipeReward* FindRecipeReward(int chapter) {
  const Catch_RecipeReward* reward = FindRow(&Catch_RecipeReward::ChapterID, chapter);
  if (!reward) LogError("레시피 보상 json이 없음! 챕터ID: {0}", chapter);
  return reward;
}

bool IsStampHidden(const StampData& stamp) { return stamp.TargetValue == kHiddenStampTarget; }

double StampProgress(const StampData& stamp) {
  return User().GetCollectionValue({stamp.CollectionType1, stamp.CollectionType2});
}

}  // namespace zorvane
