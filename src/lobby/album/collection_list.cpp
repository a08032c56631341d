/*
 * Fills the shelves of the album page and keeps their packs current. A list builds its packs when
 * it is first enabled and afterwards just refreshes them. Each pack opens its book's popup and
 * hands over an action that refreshes the pack when the popup calls it. Stamp packs also listen
 * for claims, so their count moves while the popup is still open.
 */
#include "lobby/album/collection_list.h"

#include "foundation/list_extras.h"
#include "foundation/save/save_manager.h"
#include "foundation/user_manager.h"
#include "foundation/widgets/rows.h"
#include "lobby/album/book_popups.h"
#include "strings/collections.h"
#include "strings/common.h"

namespace zorvane {

void UICollectionPack::FirstInit(int bookId) {
  book = bookId;
  // Without a name or a cover in the data, the pack keeps what its view was built with.
  if (const auto name = collection.NameOf(book)) txAlbumName->SetText(Localize(*name));
  if (const Sprite cover = collection.Cover(book)) imgAlbum->SetSprite(cover);
  txLock->SetText(Localize(Str::PackOfChapter, book));
}

void UICollectionPack::EmptyInit() {
  book = kFiller;
  txAlbumName->SetText("????");
  txLock->SetText(Localize(Str::ComingSoon));
}

void UICollectionPack::InitData() {
  // False for a filler before the collection is asked. The stamp collection calls any book open,
  // so that check is what keeps its fillers locked.
  const bool isOpen = IsOpen();
  fxActive->SetActive(isOpen);
  objIconAlram->SetActive(isOpen && collection.HasWaitingIn(book));
  albumLockGroup->SetActive(!isOpen);
  GaugeAndCount();
}

void UICollectionPack::GaugeAndCount() {
  const int total = static_cast<int>(collection.PiecesOf(book).size());
  const int claimed = IsOpen() ? collection.CountClaimed(book) : 0;
  imgGauge->SetProgress(claimed, total);
  txPieceCount->SetText(Format("{0}/{1}", claimed, total));
  // A book without pieces would otherwise pass as complete, as 0 equals 0.
  objComplete->SetActive(total > 0 && claimed == total);
}

Action UICollectionPack::Refresher() {
  return Guard([this] { InitData(); });
}

void UIAlbumPack::OnClickAlbum() {
  ShowPopup(PopupBoxType::PopupBoxPuzzleAlbum, PopupBoxPuzzleAlbumParam{.chapterID = book, .actInitData = Refresher()});
}

void UIRecipePack::OnClickAlbum() {
  ShowPopup(PopupBoxType::PopupBoxPuzzleRecipe,
            PopupBoxPuzzleRecipeParam{.chapterID = book, .actInitData = Refresher()});
}

void UIStampPack::Start() {
  User().OnStampReflash.Subscribe(this, [this](int stamp) {
    // The event is fired for stamps of any book, so each pack picks out its own.
    if (Contains(collection.PiecesOf(book), stamp)) GaugeAndCount();
  });
}

void UIStampPack::OnClickAlbum() {
  ShowPopup(PopupBoxType::PopupBoxPuzzleStamp,
            PopupBoxPuzzleStampParam{.iStampBookID = book, .actInitData = Refresher()});
}

void CollectionList::OnEnable() {
  if (packs.empty()) FirstInit();
  OnReflash();
}

// The lobby answers by working out the dot of its album button.
void CollectionList::OnDisable() { User().OnStampAlbumAlramReflash.Fire(); }

void CollectionList::FirstInit() {
  // Fillers make up the difference to iMinCount: 9 books with a minimum of 12 get 3 fillers, and
  // 14 books get none.
  const auto addPack = [this] { return packs.emplace_back(AddRow<UICollectionPack>(*transContent, PackView(type))); };
  for (const int book : Collection::Of(type).Books()) addPack()->FirstInit(book);
  while (std::ssize(packs) < iMinCount) addPack()->EmptyInit();
}

void CollectionList::OnReflash() {
  for (const Ref<UICollectionPack>& pack : packs) pack->InitData();
}

void RecipeListScrollView::OnEnable() {
  CollectionList::OnEnable();
  const PCatchWembel& info = User().catchWembel;
  // Appears on each visit until the player has a first piece, waiting or claimed.
  if (info.foRecipeItemGets.empty() && info.foRecipeItems.empty()) ShowPopup(PopupBoxType::PopupBoxCatchRecipeGuide);
}

void StampListScrollView::Awake() {
  User().OnAlbumRedDotCheck.Subscribe(this, [this] {
    if (IsActive()) ReflashDot();
  });
}

void StampListScrollView::OnEnable() {
  CollectionList::OnEnable();
  // Comes before the flag is set below, so that the dot still shows during the first visit. The
  // exchange returns the old value, so the save happens on that visit alone.
  ReflashDot();
  if (!std::exchange(User().userInfo.isStampfirstAlram, true)) Save(ESaveData::UserInfo);
}

void StampListScrollView::ReflashDot() {
  // While the flag is false the dot shows even if no stamp is waiting.
  objAlramStamp->SetActive(!User().userInfo.isStampfirstAlram || Collection::Of(EAlbumType::Stamp).HasWaiting());
}

}  // namespace zorvane
