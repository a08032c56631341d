/*
 * Runs the boot as a chain of routines and worker jobs that leads to the lobby or stops at a
 * panel. Boot brings up the managers, tables and saves in a fixed order, then enters the lobby
 * when offline or asks for the version file when online. The results of the jobs arrive in
 * OnVersion, OnPacksChecked and OnDownloaded, which choose the next step. offeredPacks carries the
 * packs from the check to the download, which waits for a click in between. The paths into the
 * game meet in LoadLobbyScene.
 */
#include "startup/boot/login_manager.h"

#include <atomic>

#include "engine/core/service_task.h"
#include "engine/core/time.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data_manager.h"
#include "foundation/json_manager.h"
#include "foundation/links.h"
#include "foundation/quests/fo_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/scenes.h"
#include "foundation/user_manager.h"
#include "foundation/vibration_manager.h"
#include "platform/log.h"
#include "platform/record/describe.h"
#include "platform/record/record_json.h"
#include "startup/ads_manager.h"
#include "startup/backend_manager.h"
#include "startup/boot/popup_box_push_notification.h"
#include "startup/purchase_manager.h"
#include "startup/version_number.h"

namespace zorvane {
namespace {

constexpr double kBackendPatienceSeconds = 10;
constexpr float kBytesPerMegabyte = 1 << 20;
constexpr const char* kPackLabel = "All";

// A failed request and an unreadable file give the same empty result, which OnVersion takes as
// leave to go on without a check.
std::optional<VersionInfo> ReadVersionFile(const HttpResponse& response) {
  if (!response.Ok()) {
    LogWarning("버전 정보 불러오기 실패");
    return std::nullopt;
  }
  LogInfo("Server Info:\n{0}", response.body);
  VersionInfo version;
  const std::optional<Json> json = Json::Parse(response.body);
  // Holds the reason for a failure. Empty means that version has been filled.
  const std::optional<std::string> error = json ? MapJson(*json, RefTo(version)) : "it is not JSON";
  if (!error) return version;
  LogWarning("VersionInfo Error : {0}", *error);
  return std::nullopt;
}

// The volt pass counts the energy spent since the player first reached the lobby.
void StartVoltPass() {
  PBoltPassData& pass = User().boltPassData;
  // exchange sets the flag and returns its old value, so the energy is noted on the first call
  // only and later calls leave the start value alone.
  if (std::exchange(pass.isGetStart, true)) return;
  pass.dFOStartValueEnergy = User().GetCollectionValue({ECollectionType::Energy});
  Save(ESaveData::BoltPassData);
}

}  // namespace

// The pauses let each group of managers run its first frame before the next group relies on it.
Routine LoginManager::Boot() {
  // Comes first, because DressScreen and the failure panel take their words from these strings.
  strings.LoadLocalStringJson();
  DressScreen();
  co_await Seconds(0.02);

  SaveManager::Instance();
  AudioManager::Instance().Init();
  VibrationManager::Instance();
  DataManager::Instance();
  BackendManager::Instance().Init();
  co_await Seconds(0.02);

  AdsManager::Instance().Init();
  // Either failure ends the routine ahead of LoadAllAsync, and the one button on the panel quits.
  if (!JsonManager::Instance().LoadJson() || !CreateResourceHolder()) {
    ShowPanel(*PopupFailure);
    co_return;
  }
  co_await Seconds(0.01);

  FOManager::Instance().Init();
  PurchaseManager::Instance().InitializePurchasing();
  if (User().IsInternetAvailable()) serverTimeFetcher->GetServerTime();
  co_await SaveManager::Instance().LoadAllAsync();
  co_await Seconds(0.1);
  JsonManager::Instance().StringReflash();
  co_await Seconds(0.03);

  // Asked again instead of remembered from above, since the connection may have changed while the
  // saves were loading.
  if (User().IsInternetAvailable()) {
    LoadClientVersion();
  } else {
    co_await LoadLobbyScene();
  }
}

void LoginManager::DressScreen() {
  const ELanguage language = User().eLanguage();
  // A language without an entry, or with an entry that has no sprite, keeps the picture given by
  // LoginView.
  if (const auto* title = FindBy(loginTitleImages, &LoginTitleImage::eLanguage, language); title && title->sptTitle) {
    imgLoginTitle->SetSprite(title->sptTitle);
  }

  const std::pair<Ref<Text>, BootString> captions[] = {
      {txTagline, BootString::Tagline},           {objTaiwanLegal, BootString::LegalNotice},
      {txBtResourcesYes, BootString::Download},   {txBtResourcesNo, BootString::Quit},
      {txUpdateDesc, BootString::UpdateRequired}, {txBtUpdateYes, BootString::Update},
      {txBtUpdateNo, BootString::Quit},           {txFailureDesc, BootString::ContentUnreadable},
      {txBtFailureQuit, BootString::Quit}};
  for (const auto& [text, id] : captions) text->SetText(strings.GetLocalString(id));
  // The notice gets its text in every language but is shown only for Traditional Chinese.
  objTaiwanLegal->SetActive(language == ELanguage::ZH_Hant);
}

bool LoginManager::CreateResourceHolder() {
  ui::View holder = World::Current().Instantiate(kResourceHolderKey);
  if (!holder) {
    LogError("ResourceHolder 인스턴스화 실패");
    return false;
  }
  // Under the persistent node it outlives scene changes, which keeps its sprites referenced. It is
  // hidden because it has nothing to show.
  World::Current().Persistent().Add(std::move(holder) | ui::Hidden);
  return true;
}

void LoginManager::LoadClientVersion() {
  RunOnWorker([&services = Device::Current().Services()] { return services.FetchVersionFile(); },
              [this](const HttpResponse& response) { OnVersion(ReadVersionFile(response)); }, ServiceTaskKind());
}

// Without a version the content check is skipped too. Only a Real build can be held back for its
// age, and one whose number equals that in the file goes on to the packs.
void LoginManager::OnVersion(const std::optional<VersionInfo>& version) {
  if (!version) {
    StartRoutine(LoadLobbyScene());
  } else if (User().patchType == EPatchType::Real && AppVersionNumber() < VersionNumber(version->client_version_aos)) {
    OnGameUpdate();
  } else {
    CheckAndDownloadUpdateAsync();
  }
}

void LoginManager::OnGameUpdate() { ShowPanel(*PopupUpdate); }

void LoginManager::CheckAndDownloadUpdateAsync() {
  RunOnWorker([store = content::PackStore(Device::Current())] { return store.FindUpdates({kPackLabel}); },
              [this](const ServiceResult<std::vector<content::Pack>>& result) { OnPacksChecked(result); },
              ServiceTaskKind());
}

void LoginManager::OnPacksChecked(const ServiceResult<std::vector<content::Pack>>& result) {
  if (!result.Ok()) LogWarning("The content check failed: {0}", result.error->message);
  offeredPacks = result.value;
  const int64_t bytes = content::DownloadSize(offeredPacks);
  // Nothing to fetch means nothing to ask, so the player goes straight on to the lobby.
  if (bytes == 0) {
    LogInfo("다운로드할 항목 없음");
    StartRoutine(LoadLobbyScene());
    return;
  }
  // Bytes are divided by 1048576, so 5767168 bytes are offered as 5.5 MB.
  const std::string size = Format("{0:0.0} MB", static_cast<float>(bytes) / kBytesPerMegabyte);
  txResourcesDesc->SetText(Format(strings.GetLocalString(BootString::DownloadOffer), size));
  ShowPanel(*PopupResource);
}

void LoginManager::OnClickDownload() {
  PopupResource->Hide();
  objWorking->Show();
  DownloadDependenciesAsync();
}

void LoginManager::DownloadDependenciesAsync() {
  // The worker writes this while the timer reads it, hence the atomic. Shared ownership keeps it
  // alive until both closures are gone. A fraction of 0.42 is shown as 42.
  const auto fraction = std::make_shared<std::atomic<float>>(0);
  Handle progress = Every(0, [this, fraction, format = strings.GetLocalString(BootString::Downloading)] {
    txResourcePatch->SetText(Format(format, *fraction * 100));
  });
  RunOnWorker([store = content::PackStore(Device::Current()), packs = offeredPacks,
               fraction] { return store.Download(packs, [&](float done) { *fraction = done; }); },
              [this, progress](const ServiceResult<>& result) mutable {
                // Stopped before OnDownloaded sets its message, or another tick could write a
                // percentage over it.
                progress.Stop();
                OnDownloaded(result);
              },
              ServiceTaskKind());
}

void LoginManager::OnDownloaded(const ServiceResult<>& result) {
  if (result.Ok()) {
    LogInfo("리소스 다운로드 완료, Json 다시 캐싱");
    // Pictures and sounds are refreshed so that those from the new packs are picked up before the
    // lobby opens.
    Sprite::Refresh();
    AudioManager::Instance().Refresh();
  }
  // A finished download still counts as failed if the tables cannot be read afterwards. After a
  // failed download the tables are not read again.
  if (!result.Ok() || !JsonManager::Instance().LoadJson()) {
    LogError("리소스 다운로드 실패: {0}", result.Ok() ? "a table is unreadable" : result.error->message);
    txResourcePatch->SetText(strings.GetLocalString(BootString::DownloadFailed));
    objWorking->Hide();
    return;
  }
  txResourcePatch->SetText(strings.GetLocalString(BootString::DownloadDone));
  StartRoutine(LoadLobbyScene());
}

// Offline only the sign-in is left out; badges, volt pass and the way into the lobby stay the
// same.
Routine LoginManager::LoadLobbyScene() {
  if (User().IsInternetAvailable()) co_await SignIn();
  Links::Instance().startBadges();
  StartVoltPass();

  const Action enter = [] { LoadScene(ESceneType::Lobby); };
  // Until isPushPopup is set, the question about push messages comes first, and closing that popup
  // enters the lobby.
  if (User().isPushPopup) {
    enter();
  } else {
    objWorking->Hide();
    ShowPopup(PopupBoxType::PopupBoxPushNotification, PopupBoxPushNotificationParam{.actClose = enter});
  }
}

Routine LoginManager::SignIn() {
  BackendManager& backend = BackendManager::Instance();
  // The wait looks at isInit once a frame and ends as soon as it is set. Begun at 12 seconds of
  // real time, it gives up at 22, and the boot goes on without a login.
  const double giveUpAt = Time::RealNow() + kBackendPatienceSeconds;
  while (!backend.isInit && Time::RealNow() < giveUpAt) co_await NextFrame();
  if (!backend.isInit) {
    LogWarning("The backend did not start; going on without it.");
    co_return;
  }
  backend.OnLogin();
  backend.LogAnalyticsEvent(EAnalyticsLogEvent::app_open);
}

// The waiting dots go away because it is now the player's turn.
void LoginManager::ShowPanel(Node& panel) {
  panel.Show();
  objWorking->Hide();
}

void LoginManager::OnClickStoreLink() { Device::Current().OpenUrl(Device::Current().GetSettings().storeUrl); }

void LoginManager::OnClickGameEnd() { World::Current().RequestQuit(); }

}  // namespace zorvane
