// A world on a scripted device with a data folder of its own, for tests of rules that use the managers. It loads no
// content: give it the rows it needs with JsonManager::SetJson.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/workers.h"
#include "foundation/json_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/user_manager.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/log.h"

namespace zorvane {

class StateTest : public testing::Test {
 protected:
  StateTest() {
    SetLogSink([this](LogLevel, std::string_view line) { log.emplace_back(line); });
  }
  ~StateTest() override {
    world.reset();
    SetLogSink({});
    SetWriteFailureHook({});
  }

  void RunFrames(int count) {
    constexpr float kFrame = 1.f / 60;
    for (int frame = 0; frame < count; ++frame) {
      world->GetWorkers().Await(TaskKind::Local);
      device.AdvanceClock(kFrame);
      world->RunFrame(kFrame);
    }
  }

  void FinishSaving() {
    while (SaveManager::Instance().IsSaving()) RunFrames(1);
  }

  void LoadSaves() {
    SaveManager& saves = SaveManager::Instance();
    saves.StartRoutine(saves.LoadAllAsync());
    while (!saves.isFirstLoadDone) RunFrames(1);
  }

  // Ends the world without an orderly exit, and starts another on the same files.
  void Restart() {
    world.reset();
    world = std::make_unique<World>();
    LoadSaves();
  }

  void ChangeScene() {
    world->RegisterScene("Empty", [](Node&) {});
    world->LoadScene("Empty");
    RunFrames(1);
  }

  int CountLog(std::string_view start) const {
    return std::count_if(log.begin(), log.end(), [&](const std::string& line) { return line.starts_with(start); });
  }

  std::vector<std::string> log;
  TemporaryFolder folder;
  // Noon on the game clock.
  Device device{{.dataFolder = folder.Path(), .systemLanguage = "en", .scriptedUtc = DateTime(2026, 3, 2, 3)}};
  std::unique_ptr<World> world = std::make_unique<World>();
};

}  // namespace zorvane
