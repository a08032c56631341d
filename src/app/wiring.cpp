#include "app/wiring.h"

#include "foundation/popup/dialogs.h"
#include "foundation/popup/reward_popups.h"

namespace zorvane {
namespace {

void WireFoundation() {
  RegisterDialogs();
  RegisterRewardPopups();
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
