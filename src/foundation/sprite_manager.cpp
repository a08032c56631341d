/*
 * Builds a sprite key from an id and looks it up. Objects, pieces and recipes share one kind of
 * number, in which the range of the id decides the folder. Misses are treated in two ways: Load
 * logs them and returns the empty sprite, while OrNone puts the sprite "None" in their place
 * without a log line.
 */
#include "foundation/sprite_manager.h"

#include "platform/log.h"

namespace zorvane {
namespace {

// The ranges of object ids.
constexpr int kPieceBase = 10000;
constexpr int kQuestObjectBase = 100000;
constexpr int kEventObjectBase = 200000;
constexpr int kFindEventObjectBase = 300000;
constexpr int kFirstBonusObject = 100000;

constexpr std::pair<EItemClass, const char*> kItemPictures[] = {
    {EItemClass::MiniGameCoin, "Item/Coin"},     {EItemClass::MiniGameOpen, "Item/Volt"},
    {EItemClass::WembelKey, "Item/Key"},         {EItemClass::FOEnergy, "Item/Energy"},
    {EItemClass::GameCash, "Item/Cash"},         {EItemClass::TimeResetItem, "Item/Clock"},
    {EItemClass::GameCoupon, "Item/Coupon"},     {EItemClass::EventItem1, "Item/RaceToken"},
    {EItemClass::EventItem2, "Item/EventToken"}, {EItemClass::EventItem3, "Item/Stamp"}};

Sprite Load(const std::string& key, const char* asker = "GetSpriteFindObject") {
  const Sprite sprite = Sprite::Find(key);
  if (!sprite) LogError("[{0}] Failed to load sprite: {1}", asker, key);
  return sprite;
}

Sprite Piece(int id) { return Sprite::Find(Format("Album/Piece_{0}", id)); }
Sprite OrNone(Sprite sprite) { return sprite ? sprite : Sprite("None"); }

// Recipe 10203 is book 2, piece 3: (10203 - 10000) / 100 and 10203 % 100. Ids up to 10000 give an
// empty sprite without a lookup or a log line.
Sprite RecipePiece(const char* pattern, int recipeId) {
  return recipeId > kPieceBase ? Load(Format(pattern, (recipeId - kPieceBase) / 100, recipeId % 100)) : Sprite();
}

}  // namespace

Sprite SpriteManager::GetSprite(EItemClass itemClass, int id) {
  if (itemClass == EItemClass::FOItem) return Sprite::Find(Format("Item/Tool{0}", id));
  if (itemClass == EItemClass::FOCollectionItem) return Piece(id);
  if (itemClass == EItemClass::Profile) return GetSpriteProfile(id);
  if (itemClass == EItemClass::Frame) return GetSpriteFrame(id);
  // The classes left have one picture each, whatever the id. One without an entry gets an empty
  // sprite, and nothing is logged.
  for (const auto& [kind, key] : kItemPictures) {
    if (kind == itemClass) return key;
  }
  return {};
}

// Each test checks only a lower bound, so they must run from the highest base down: 200015 is also
// above the quest base, but has to become FindEventObject_015. The bounds are strict, so 10000
// itself is still a plain object. Ids above 300000 keep their full number in the key, while those
// of the middle ranges lose their base, as 100015 gives QuestObject_015.
Sprite SpriteManager::GetSpriteFindObject(int id) {
  if (id > kFindEventObjectBase || id <= kPieceBase) return Load(Format("FindPicture/Objects/FindObject_{0:000}", id));
  if (id > kEventObjectBase)
    return Load(Format("FindPicture/FindEvent/FindEventObjects/FindEventObject_{0:000}", id - kEventObjectBase));
  if (id > kQuestObjectBase) return Load(Format("FindPicture/Objects/QuestObject_{0:000}", id - kQuestObjectBase));
  return OrNone(Piece(id - kPieceBase));
}

// All ids from 100000 up, that one included, share the bonus picture.
Sprite SpriteManager::GetSpriteFindObjectCatch(int id) {
  return Load(id >= kFirstBonusObject ? "FindPicture/CatchObjects/CatchObject_Bouns"
                                      : Format("FindPicture/CatchObjects/CatchObject_{0:000}", id));
}

Sprite SpriteManager::GetSpriteRecipeMini(int recipeId) {
  return RecipePiece("Assets/Art/Sprites/Lobby/Album/RecipePackage_Piece{0:00}/Recipe{0:00}_MiniPiece{1:00}", recipeId);
}

Sprite SpriteManager::GetSpriteRecipeBig(int recipeId) {
  return RecipePiece("Assets/Art/Sprites/Lobby/Album/RecipePackage_Piece{0:00}/Recipe{0:00}_Piece{1:00}", recipeId);
}

Sprite SpriteManager::GetSpriteStamp(int book, int stamp) {
  return Load(Format("Assets/Art/Sprites/Lobby/Album/StampPackage_Piece{0:00}/Stamp{0:00}_Piece{1:00}", book, stamp),
              "GetSpriteStamp");
}

Sprite SpriteManager::GetSpriteProfile(int id) { return Load(Format("Profile/Profile_{0:000}", id)); }
Sprite SpriteManager::GetSpriteFrame(int id) { return Load(Format("ProfileOutline/Outline_{0:000}", id)); }
Sprite SpriteManager::GetSpriteCollectionBig(int id) { return OrNone(Sprite::Find(Format("Album/PieceBig_{0}", id))); }

}  // namespace zorvane
