/*
 * Brings the game up and takes it down in a fixed order. Content is mounted and the random numbers
 * seeded before the world is made, and all is wired before the first scene loads.
 */
#include "app/game.h"

#include "app/wiring.h"
#include "engine/content/content.h"
#include "engine/content/content_packs.h"
#include "engine/core/random.h"
#include "engine/draw/camera.h"
#include "engine/draw/renderer.h"
#include "engine/draw/sprite.h"
#include "foundation/save/save_manager.h"
#include "foundation/scenes.h"
#include "platform/device.h"

namespace zorvane {

Game::Game(std::uint64_t seed) {
  content::PackStore(Device::Current()).MountAll();
  Sprite::Refresh();
  Random::Seed(seed);

  world = std::make_unique<World>();
  world->onSceneUnloading.Subscribe(&world->Root(), [] { Renderer::Current().Trim(); });
  WireGame();
  LoadScene(ESceneType::Logo);
}

// Saves while the world still stands, and drops the world before the content is unmounted.
Game::~Game() {
  SaveManager::Instance().SaveBeforeExit();
  world.reset();
  content::UnmountAll();
}

void Game::SetWindowSize(int width, int height) {
  Camera& camera = world->GetCamera();
  camera.SetWindowSize({width, height});
  // Read after the camera has the new window size; fractions are cut off.
  Device::Current().SetScreenSize(static_cast<int>(camera.ScreenSize().x), static_cast<int>(camera.ScreenSize().y));
}

}  // namespace zorvane
