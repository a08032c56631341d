// The shelves of the album page: for each collection a scrolling list of packs, one for each book, filled up with
// nameless packs that stand for books to come.
#pragma once

#include <vector>

#include "foundation/theme/meters.h"
#include "lobby/album/collection.h"

namespace zorvane {

class UICollectionPack : public Component {
 public:
  explicit UICollectionPack(EAlbumType type) : collection(Collection::Of(type)) {}

  void FirstInit(int bookId);
  void EmptyInit();
  // Brings the lock, the dot and the count up to date.
  void InitData();
  virtual void OnClickAlbum() = 0;

  Ref<Node> fxActive;
  Ref<Node> objIconAlram;
  Ref<Node> albumLockGroup;  // takes the presses on a book that is not open
  Ref<Node> objComplete;
  Ref<Image> imgAlbum;
  Ref<Gauge> imgGauge;
  Ref<Text> txPieceCount;
  Ref<Text> txAlbumName;
  Ref<Text> txLock;

 protected:
  static constexpr int kFiller = -1;

  void GaugeAndCount();
  // For the book's popup to call as it closes.
  Action Refresher();

  const Collection& collection;
  int book = kFiller;

 private:
  bool IsOpen() const { return book != kFiller && collection.IsOpen(book); }
};

class UIAlbumPack final : public UICollectionPack {
 public:
  UIAlbumPack() : UICollectionPack(EAlbumType::Puzzle) {}
  void OnClickAlbum() override;
};

class UIRecipePack final : public UICollectionPack {
 public:
  UIRecipePack() : UICollectionPack(EAlbumType::Recipe) {}
  void OnClickAlbum() override;
};

class UIStampPack final : public UICollectionPack {
 public:
  UIStampPack() : UICollectionPack(EAlbumType::Stamp) {}
  void Start() override;
  void OnClickAlbum() override;
};

class CollectionList : public Component {
 public:
  CollectionList(EAlbumType type, int minCount) : type(type), iMinCount(minCount) {}

  void OnEnable() override;
  void OnDisable() override;

  Ref<Node> transContent;

 private:
  void FirstInit();
  void OnReflash();

  EAlbumType type;
  int iMinCount;
  std::vector<Ref<UICollectionPack>> packs;
};

class AlbumListScrollView final : public CollectionList {
 public:
  AlbumListScrollView() : CollectionList(EAlbumType::Puzzle, 12) {}
};

// Explains catch mode to a player who has no piece of any recipe.
class RecipeListScrollView final : public CollectionList {
 public:
  RecipeListScrollView() : CollectionList(EAlbumType::Recipe, 12) {}
  void OnEnable() override;
};

// Its tab also has a dot for a player who has never seen it.
class StampListScrollView final : public CollectionList {
 public:
  StampListScrollView() : CollectionList(EAlbumType::Stamp, 8) {}
  void Awake() override;
  void OnEnable() override;

  Ref<Node> objAlramStamp;

 private:
  void ReflashDot();
};

ui::View PackView(EAlbumType type);

}  // namespace zorvane
