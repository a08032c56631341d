/*
 * Turns scene types into asset keys and hands those to the current World. Registering, loading and
 * recognising a scene all build the key through SceneKey, so they agree on it.
 */
#include "foundation/scenes.h"

#include "foundation/data_manager.h"
#include "platform/format.h"

namespace zorvane {
namespace {

// In the order of ESceneType, whose value is the index: Lobby is 2 and gives
// "Assets/Scenes/Lobby.scene".
constexpr std::string_view kSceneNames[] = {"Logo",      "Login",       "Lobby",  "FindPicture", "FindPictureCatch",
                                            "WembelRun", "TreeFrogRSP", "Ziz007", "Wemtris",     "Waitlist",
                                            "Rhythm"};

}  // namespace

std::string_view NameOf(ESceneType scene) { return kSceneNames[ToInt(scene)]; }

std::string SceneKey(std::string_view name) { return Format("Assets/Scenes/{0}.scene", name); }

// Compares whole keys, so a scene outside the table gives nullopt.
std::optional<ESceneType> CurrentScene() {
  for (int i = 0; i < std::ssize(kSceneNames); ++i) {
    if (World::Current().SceneKey() == SceneKey(kSceneNames[i])) return static_cast<ESceneType>(i);
  }
  return std::nullopt;
}

void RegisterScene(ESceneType scene, World::SceneBuilder builder) {
  World::Current().RegisterScene(SceneKey(NameOf(scene)), std::move(builder));
}

void LoadScene(ESceneType scene) { DataManager::LoadSceneSingle(SceneKey(NameOf(scene))); }

void DataManager::LoadSceneSingle(std::string key) { World::Current().LoadScene(std::move(key)); }

}  // namespace zorvane
