// The rules of the three collections: the puzzle albums, the recipe books and the stamp books. Each is a shelf of books
// that hold pieces. A piece is earned elsewhere and then waits, until the player claims it into its book for volts.
// A collection keeps no state of its own; it reads the tables and changes the player's records.
#pragma once

#include <optional>
#include <vector>

#include "engine/draw/sprite.h"
#include "foundation/enums.h"
#include "foundation/string_id.h"

namespace zorvane {

struct Catch_RecipeReward;
struct StampData;

inline constexpr int kJigsawPieces = 12;
inline constexpr int kStampsPerBook = 6;
inline constexpr int kVoltsPerClaim = 20;

enum class ClaimResult { NotPaid, Paid, BookCompleted };

class Collection {
 public:
  static const Collection& Of(EAlbumType type);

  // The ids of the books (for the jigsaws, their chapters) in table order.
  virtual std::vector<int> Books() const = 0;
  virtual std::optional<StringId> NameOf(int book) const = 0;
  virtual bool IsOpen(int book) const = 0;
  // The pieces that count towards the book.
  virtual std::vector<int> PiecesOf(int book) const = 0;
  // The id of the piece in that place of the book, from 1.
  virtual int PieceAt(int book, int place) const = 0;

  virtual bool IsClaimed(int piece) const = 0;
  virtual bool IsWaiting(int piece) const = 0;
  virtual bool HasWaiting() const = 0;
  bool HasWaitingIn(int book) const;
  int CountClaimed(int book) const;

  // Moves a waiting piece into its book, pays for it and saves. The book's own reward is paid once.
  virtual ClaimResult Claim(int book, int piece) const = 0;

  // Empty, and logged, when the picture is missing.
  virtual Sprite Cover(int book) const = 0;
  virtual Sprite SmallPicture(int book, int place) const = 0;
  virtual Sprite BigPicture(int book, int place) const = 0;

 protected:
  ~Collection() = default;
};

// Null, and logged, when the chapter has none.
const Catch_RecipeReward* FindRecipeReward(int chapter);

// A hidden stamp is never shown, claimed or counted.
bool IsStampHidden(const StampData& stamp);
double StampProgress(const StampData& stamp);

}  // namespace zorvane
