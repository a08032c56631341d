#include "lobby/album/popup_box_puzzle_album_open.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/json_manager.h"
#include "foundation/tables/hunt_tables.h"
#include "foundation/theme/theme.h"
#include "platform/log.h"
#include "strings/common.h"
#include "strings/lobby_screens.h"

namespace zorvane {

void PopupBoxPuzzleAlbumOpen::Start() {
  const FO_CollectionDesc* album = FindRow(&FO_CollectionDesc::ChapterID, param.iChapter);
  if (!album) {
    LogError("앨범 정보를 불러오는데 실패하였습니다. ChapterID: {0}", param.iChapter);
    return Dismiss();
  }
  txDesc->SetText(Format("[{0}]", JsonManager::Instance().GetString(album->NameID)));
  imgAlbum->SetSprite(Format("Album/Album_Package{0:00}", param.iChapter));
  AudioManager::Instance().PlaySFX("SFX/Common/Common_SFX_Unlock");
}

void PopupBoxPuzzleAlbumOpen::Close() {
  if (param.actClose) param.actClose();
}

ui::View PuzzleAlbumOpenView(PopupBoxPuzzleAlbumOpen& popup) {
  const auto piece = [](float x, float y, float degrees, float phase) {
    return ui::Icon("Item/PuzzlePiece", 190) | ui::At(x, y) | ui::Rotate(degrees) | ui::Plays(theme::Bob(12, 2, phase));
  };
  ui::View picture = ui::Stack(
      theme::Rays(1100),
      theme::Banner("None", 880, 660) | ui::Rotate(3) | ui::Plays(theme::Sway(1.5f, 3)) | FIELD(popup, imgAlbum),
      piece(-460, -270, 18, 0), piece(470, 270, -14, 0.5f), theme::Sparkles({1100, 760}));
  return theme::Sheet(
      {.title = Str::AlbumOpenedTitle, .ribbon = theme::kTeal, .mascot = "Mascot/Brindlow_Happy", .confetti = true},
      std::move(picture) | ui::Height(820), theme::Heading("") | FIELD(popup, txDesc),
      theme::Note(Str::AlbumOpenedHint), theme::Button(Str::Ok, ACTION(popup, OnClickClose)));
}

}  // namespace zorvane
