/*
 * Makes the scenes and popups of each folder known and fills the callbacks in Links, through which
 * code that knows only Links reaches the backend and the badges. The game's constructor runs it
 * once the world exists and before it loads the first scene, so that scene finds everything
 * registered.
 */
#include "app/wiring.h"

#include "arcade/frame/pause_popup.h"
#include "arcade/frame/result_popup.h"
#include "arcade/frame/trophy_popup.h"
#include "arcade/hall/arcade_hall.h"
#include "arcade/racing/wembel_run_manager.h"
#include "arcade/rhythm/rhythm_manager.h"
#include "arcade/rsp/rsp_manager.h"
#include "arcade/spy/spy_manager.h"
#include "arcade/waitlist/waitlist_manager.h"
#include "arcade/wemtris/wemtris_manager.h"
#include "events/event_popups.h"
#include "foundation/links.h"
#include "foundation/popup/dialogs.h"
#include "foundation/popup/reward_popups.h"
#include "hunt/hunt_scenes.h"
#include "lobby/badges/notify_manager.h"
#include "lobby/register_lobby.h"
#include "lobby/shop/shop_popups.h"
#include "sidegames/side_games.h"
#include "startup/backend_manager.h"
#include "startup/boot/register_boot.h"
#include "startup/settings/account_popups.h"

namespace zorvane {
namespace {

void WireFoundation() {
  RegisterDialogs();
  RegisterRewardPopups();
  // The manager is looked up inside the callback, at each call, so wiring does not itself ask for
  // the instance. The other links work the same way.
  Links::Instance().logAnalyticsEvent = [](const std::string& name) {
    BackendManager::Instance().LogAnalyticsEvent(name);
  };
}

void WireStartup() {
  RegisterBoot();
  RegisterSettingsPopups();
  Links::Instance().saveErrorLog = [](const std::string& error, const std::string& block, const std::string& step) {
    BackendManager::Instance().SaveErrorLog(error, block, step);
  };
}

void WireLobby() {
  RegisterLobby();
  RegisterShop();
  // This only stores the callback; the badges are initialised when something calls startBadges.
  Links::Instance().startBadges = [] { NotifyManager::Instance().Init(); };
  Links::Instance().reflashBadge = [](ENotifyType badge) { NotifyManager::Instance().ReflashData(badge); };
}

void WireHunt() { RegisterHuntScenes(); }

void WireSideGames() { RegisterSideGames(); }

void WireArcade() {
  RegisterPausePopup();
  RegisterTrophyPopup();
  RegisterResultPopups();
  RegisterArcadeHall();
  RegisterRspGame();
  RegisterWaitlistGame();
  RegisterRacing();
  RegisterWemtris();
  RegisterSpyGame();
  RegisterRhythmGame();
}

void WireEvents() { RegisterEventPopups(); }

}  // namespace

// A new scene or popup needs its register call in one of these groups.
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
