// `lobby` takes the game from its start, or from anywhere in the boot, to a quiet lobby. It answers the push question,
// and spares the script the welcome guide and the once-a-run promotion. Use it again after `restart`.
#include "foundation/popup/popup_box.h"
#include "foundation/save/save_manager.h"
#include "foundation/scenes.h"
#include "foundation/user_manager.h"
#include "playtest/command.h"
#include "playtest/selector.h"
#include "playtest/stage.h"

namespace zorvane::playtest {
namespace {

Json ReachLobby(Stage& stage, const Arguments&) {
  stage.Until([] { return SaveManager::Instance().isFirstLoadDone; }, "the saves");
  User().userInfo.isGuideLobby = true;
  User().isShowedGlorpcakePopup = true;
  if (!User().isPushPopup) {
    RunCommand(stage, "until PopupBoxPushNotification");
    RunCommand(stage, "tap PopupBoxPushNotification/OnClickYes");
  }
  stage.Until([] { return CurrentScene() == ESceneType::Lobby && !FindNode("SceneWipe"); }, "the lobby");
  return {};
}

const Command command("lobby", ReachLobby);

}  // namespace
}  // namespace zorvane::playtest
