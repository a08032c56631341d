#include "lobby/album/lobby_album_group.h"

#include "foundation/user_manager.h"
#include "lobby/album/collection.h"
#include "strings/collections.h"

namespace zorvane {
namespace {

constexpr StringId kHints[] = {Str::PuzzleShelfHint, Str::RecipeShelfHint, Str::StampShelfHint};

}  // namespace

void LobbyAlbumGroup::Awake() {
  // Shown for an instant, the stamp list records the first visit and sets its tab's dot.
  albumList[ToInt(EAlbumType::Stamp)]->Show();
  User().OnAlbumRedDotCheck.Subscribe(this, [this] { ReflashDots(); });
}

void LobbyAlbumGroup::OnEnable() {
  ReflashDots();
  OnClickTapType(EAlbumType::Puzzle);
}

void LobbyAlbumGroup::OnClickTapType(EAlbumType type) {
  const int selected = ToInt(type);
  uiUpTaps->Select(selected);
  txHint->SetText(Localize(kHints[selected]));
  for (int i = 0; i < std::ssize(albumList); ++i) albumList[i]->SetActive(i == selected);
}

void LobbyAlbumGroup::ReflashDots() {
  objAlramPuzzle->SetActive(Collection::Of(EAlbumType::Puzzle).HasWaiting());
  objAlramRecipe->SetActive(Collection::Of(EAlbumType::Recipe).HasWaiting());
  // Only the stamp list puts its dot out, since that also stands for the first visit.
  if (Collection::Of(EAlbumType::Stamp).HasWaiting()) objAlramStamp->Show();
}

}  // namespace zorvane
