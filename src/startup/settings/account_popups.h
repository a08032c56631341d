// Two small popups around the account: the choice when the account that the player signed in to already has a user,
// and the consent to the terms of service.
#pragma once

#include <string>

#include "foundation/popup/popup_box.h"
#include "startup/backend_manager.h"

namespace zorvane {

struct PopupBoxSaveCheckParam : PopupBoxBaseParam {
  std::string idToken;
  Ref<Node> objSettingPopup;
  ELoginType eLoginType = ELoginType::None;
  bool isSave = false;
};

class PopupBoxSaveCheck : public Popup<PopupBoxSaveCheckParam> {
 public:
  void Start() override;
  void OnClickOK() { param.isSave ? OnClickSave() : OnClickLoad(); }
  void OnClickSave();
  void OnClickLoad();

  Ref<Text> txDesc;
  Ref<Text> txBtYes;
  Ref<Node> objDirection;  // an arrow from the device to the cloud
};

struct PopupBoxTosParam : PopupBoxBaseParam {
  Subject<int> subAccess;  // 0, when the player agrees
};

class PopupBoxToS : public Popup<PopupBoxTosParam> {
 public:
  // Its texts, 1 to 6, are built in so that it can be shown before the string table has loaded.
  static std::string GetString(int index);

  void OnClickCheckTerms() { imgCheckTerms->SetActive(!imgCheckTerms->IsActiveSelf()); }
  void OnClickCheckPrivacy() { imgCheckPrivacy->SetActive(!imgCheckPrivacy->IsActiveSelf()); }
  void OnClickTos();
  void OnClickPrivacy();
  void OnClickAllAccess();
  // Declining ends the game.
  void OnClickClose() { World::Current().RequestQuit(); }

  Ref<Text> txTitle;
  Ref<Node> imgCheckTerms;
  Ref<Node> imgCheckPrivacy;
};

// These two and the settings popup.
void RegisterSettingsPopups();

}  // namespace zorvane
