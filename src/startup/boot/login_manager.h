// The boot scene. It creates the managers, loads the tables and the saves, checks the version and the content packs
// when the device is online, and enters the lobby.
//
// It never hangs: a service that does not answer is passed over as if the device were offline, and content that cannot
// be read ends in a message, before any save has been touched.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/content_packs.h"
#include "engine/ui/view.h"
#include "foundation/enums.h"
#include "platform/record/record.h"
#include "startup/boot/boot_strings.h"
#include "startup/boot/server_time_fetcher.h"

namespace zorvane {

inline constexpr const char* kResourceHolderKey = "PopupBox/Prefabs/Auto_ResourceHolder";

// What the boot reads of the host's version file.
struct VersionInfo {
  std::string client_version_aos = "1.00.00";  // the oldest version that may still play
  RECORD_FIELDS(VersionInfo, client_version_aos);
};

// The title's lettering for a language that has its own.
struct LoginTitleImage {
  ELanguage eLanguage = ELanguage::None;
  Sprite sptTitle;
};

// Keeps hold, for the whole run, of the pictures without which no screen can be drawn.
class ResourceReferenceHolder : public Component {
 public:
  std::vector<Sprite> sprites;
};

class LoginManager : public Component {
 public:
  Ref<ServerTimeFetcher> serverTimeFetcher;
  Ref<Image> imgLoginTitle;
  std::vector<LoginTitleImage> loginTitleImages;
  Ref<Text> txTagline;
  Ref<Text> txResourcePatch;
  Ref<Node> objWorking;
  Ref<Text> objTaiwanLegal;

  // The questions and messages of the boot screen. They cannot be popups, since those need the string table.
  Ref<Node> PopupResource;
  Ref<Text> txResourcesDesc;
  Ref<Node> btResourcesDownload;
  Ref<Text> txBtResourcesYes;
  Ref<Text> txBtResourcesNo;
  Ref<Node> PopupUpdate;
  Ref<Text> txUpdateDesc;
  Ref<Text> txBtUpdateYes;
  Ref<Text> txBtUpdateNo;
  Ref<Node> PopupFailure;
  Ref<Text> txFailureDesc;
  Ref<Text> txBtFailureQuit;

  void Start() override { StartRoutine(Boot()); }

  void OnClickDownload();
  void OnClickStoreLink();
  void OnClickGameEnd();

 private:
  Routine Boot();
  void DressScreen();
  bool CreateResourceHolder();

  void LoadClientVersion();
  void OnVersion(const std::optional<VersionInfo>& version);
  void OnGameUpdate();
  void CheckAndDownloadUpdateAsync();
  void OnPacksChecked(const ServiceResult<std::vector<content::Pack>>& result);
  void DownloadDependenciesAsync();
  void OnDownloaded(const ServiceResult<>& result);

  Routine LoadLobbyScene();
  Routine SignIn();

  void ShowPanel(Node& panel);

  BootStrings strings;
  std::vector<content::Pack> offeredPacks;
};

ui::View LoginView(LoginManager& login);

}  // namespace zorvane
