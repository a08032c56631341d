#include "app/wiring.h"

#include "foundation/links.h"
#include "foundation/popup/dialogs.h"
#include "foundation/popup/reward_popups.h"
#include "startup/backend_manager.h"

namespace zorvane {
namespace {

void WireFoundation() {
  RegisterDialogs();
  RegisterRewardPopups();
  Links::Instance().logAnalyticsEvent = [](const std::string& name) {
    BackendManager::Instance().LogAnalyticsEvent(name);
  };
}

void WireStartup() {}

void WireLobby() {}

void WireHunt() {}

void WireSideGames() {}

void WireArcade() {}

void WireEvents() {}

}  // namespace

void WireGame() {
  WireFoundation();
  WireStartup();
  WireLobby();
  WireHunt();
  WireSideGames();
  WireArcade();
  WireEvents();
}

}  // namespace zorvane
