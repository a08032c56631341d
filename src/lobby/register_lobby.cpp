#include "lobby/register_lobby.h"

#include "lobby/album/popup_box_puzzle_album_open.h"
#include "lobby/lobby_guides.h"
#include "lobby/lobby_manager.h"

namespace zorvane {

void RegisterLobby() {
  RegisterScene(ESceneType::Lobby, [](Node& root) { root.Add(ui::Make<LobbyManager>(LobbyView)); });
  RegisterLobbyGuides();
  RegisterPopup<PopupBoxPuzzleAlbumOpen>(PopupBoxType::PopupBoxPuzzleAlbumOpen, PuzzleAlbumOpenView);
}

}  // namespace zorvane
