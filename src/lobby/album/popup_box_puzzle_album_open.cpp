/*
 * Fills and lays out two popups that differ only in their collection and their look. Each view
 * function builds its sheet through BookOpenView, which binds txDesc and imgAlbum, and each Start
 * hands its popup to ShowBook, which writes the chapter's name and cover into those fields. The
 * view must therefore be built before Start runs.
 */
#include "lobby/album/popup_box_puzzle_album_open.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/theme/theme.h"
#include "lobby/album/collection.h"
#include "platform/log.h"
#include "strings/common.h"
#include "strings/lobby_screens.h"

namespace zorvane {
namespace {

struct BookLook {
  StringId title;
  StringId hint;
  Color ribbon;
  Sprite mascot;
  Sprite piece;
};

// A chapter without a name is logged and dismissed before the text, cover or sound is touched, so
// no half-filled sheet announces a book.
template <class Record>
void ShowBook(BookOpenPopup<Record>& popup, EAlbumType type) {
  const Collection& books = Collection::Of(type);
  const int chapter = popup.param.iChapter;
  const std::optional<StringId> name = books.NameOf(chapter);
  if (!name) {
    LogError("앨범 정보를 불러오는데 실패하였습니다. ChapterID: {0}", chapter);
    return popup.Dismiss();
  }
  popup.txDesc->SetText(Format("[{0}]", Localize(*name)));
  popup.imgAlbum->SetSprite(books.Cover(chapter));
  AudioManager::Instance().PlaySFX("SFX/Common/Common_SFX_Unlock");
}

template <class Record>
ui::View BookOpenView(BookOpenPopup<Record>& popup, const BookLook& look) {
  // The two loose pieces get different phases, so that they do not bob in step.
  const auto piece = [&](float x, float y, float degrees, float phase) {
    return ui::Icon(look.piece, 190) | ui::At(x, y) | ui::Rotate(degrees) | ui::Plays(theme::Bob(12, 2, phase));
  };
  // The banner's "None" is only a placeholder until ShowBook sets the cover through imgAlbum.
  ui::View picture = ui::Stack(
      theme::Rays(1100),
      theme::Banner("None", 880, 660) | ui::Rotate(3) | ui::Plays(theme::Sway(1.5f, 3)) | FIELD(popup, imgAlbum),
      piece(-460, -270, 18, 0), piece(470, 270, -14, 0.5f), theme::Sparkles({1100, 760}));
  return theme::Sheet({.title = look.title, .ribbon = look.ribbon, .mascot = look.mascot, .confetti = true},
                      std::move(picture) | ui::Height(820), theme::Heading("") | FIELD(popup, txDesc),
                      theme::Note(look.hint), theme::Button(Str::Ok, ACTION(popup, OnClickClose)));
}

}  // namespace

void PopupBoxPuzzleAlbumOpen::Start() { ShowBook(*this, EAlbumType::Puzzle); }

void PopupBoxPuzzleRecipeOpen::Start() { ShowBook(*this, EAlbumType::Recipe); }

ui::View PuzzleAlbumOpenView(PopupBoxPuzzleAlbumOpen& popup) {
  return BookOpenView(
      popup, {Str::AlbumOpenedTitle, Str::AlbumOpenedHint, theme::kTeal, "Mascot/Brindlow_Happy", "Item/PuzzlePiece"});
}

ui::View PuzzleRecipeOpenView(PopupBoxPuzzleRecipeOpen& popup) {
  return BookOpenView(
      popup, {Str::RecipeOpenedTitle, Str::RecipeOpenedHint, theme::kPurple, "Mascot/Wembel_Happy", "Item/Recipe"});
}

}  // namespace zorvane
