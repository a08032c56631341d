// The game's scenes and their keys. A scene is a function that fills an empty root:
//
//   RegisterScene(ESceneType::Lobby, [](Node& root) { root.Add(ui::ScreenCanvas(ui::Make<LobbyManager>(LobbyView)));
//   }); LoadScene(ESceneType::Lobby);
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/world.h"

namespace zorvane {

enum class ESceneType {
  Logo,
  Login,
  Lobby,
  FindPicture,
  FindPictureCatch,
  WembelRun,
  TreeFrogRSP,
  Ziz007,
  Wemtris,
  Waitlist,
  Rhythm
};

std::string_view NameOf(ESceneType scene);
std::string SceneKey(std::string_view name);
std::optional<ESceneType> CurrentScene();

void RegisterScene(ESceneType scene, World::SceneBuilder builder);
// Replaces the scene at the start of the next frame, through DataManager::LoadSceneSingle.
void LoadScene(ESceneType scene);

}  // namespace zorvane
