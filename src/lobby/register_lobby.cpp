/*
 * Registers the lobby scene, its guides and its popups in one call. The scene is passed as a
 * function that adds the lobby to a given root, so registering builds no lobby yet.
 */
#include "lobby/register_lobby.h"

#include "lobby/album/book_popups.h"
#include "lobby/album/popup_box_puzzle_album_open.h"
#include "lobby/album/reward_guides.h"
#include "lobby/lobby_guides.h"
#include "lobby/lobby_manager.h"
#include "lobby/mail/mail.h"
#include "lobby/player/level_popups.h"
#include "lobby/player/profile.h"

namespace zorvane {

void RegisterLobby() {
  RegisterScene(ESceneType::Lobby, [](Node& root) { root.Add(ui::Make<LobbyManager>(LobbyView)); });
  RegisterLobbyGuides();
  RegisterBookPopups();
  RegisterRewardGuides();
  RegisterLevelPopups();
  RegisterProfilePopup();
  RegisterMailPopup();
  // These two popups are registered directly, each with its view and no sample.
  RegisterPopup<PopupBoxPuzzleAlbumOpen>(PopupBoxType::PopupBoxPuzzleAlbumOpen, PuzzleAlbumOpenView);
  RegisterPopup<PopupBoxPuzzleRecipeOpen>(PopupBoxType::PopupBoxPuzzleRecipeOpen, PuzzleRecipeOpenView);
}

}  // namespace zorvane
