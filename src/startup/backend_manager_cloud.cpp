// The cloud save: one JSON document for each user. Neither the document nor an ID token is ever logged.
#include "engine/core/service_task.h"
#include "foundation/links.h"
#include "foundation/popup/params/dialog_params.h"
#include "foundation/popup/popup_box.h"
#include "foundation/save/cloud_document.h"
#include "foundation/save/save_manager.h"
#include "foundation/scenes.h"
#include "foundation/user_manager.h"
#include "platform/log.h"
#include "startup/backend_manager.h"
#include "startup/stand_ins/sign_in_sheet.h"
#include "strings/startup.h"

namespace zorvane {
namespace {

// Counted apart for saving and loading. After a save that ended at 12:00:00 the next one is
// refused until 12:01:00, while a load may still start at once.
constexpr double kCooldownMinutes = 1;
constexpr double kLoadedNoticeDelay = 1.3;  // so that it shows in the reloaded scene

void Notify(StringId text) { ShowNotice(Localize(text), PopupCanvasType::Popup_Middle); }
void EndLoading() { User().OnLoading(false); }

bool HasAccount() { return BackendManager::IsLogin(ELoginType::Google) || BackendManager::IsLogin(ELoginType::Apple); }

// The last check before a transfer. On refusal it ends the loading popup itself, so the caller
// only has to return.
bool CheckHasAccount() {
  if (HasAccount()) return true;
  LogWarning("The cloud save needs a linked account");
  EndLoading();
  return false;
}

std::string DocumentPath() { return "users/" + User().userGamerID; }

void CloseIfOpen(Ref<Node> popup) {
  if (popup) ClosePopup(popup);
}

}  // namespace

// Both refusals come before the loading popup is raised, so neither has to take it down. With a
// linked account the transfer starts at once. Otherwise the road travels through sign-in and
// linking until Transfer picks it up again.
void BackendManager::StartCloudRoad(Road road) {
  if (!User().IsInternetAvailable()) return Notify(Str::CheckConnection);
  const DateTime last = road == Road::Save ? dtSaveDataLastTime : dtLoadDataLastTime;
  if (User().nowTime() < last.AddMinutes(kCooldownMinutes))
    return Notify(road == Road::Save ? Str::CloudSaveTooSoon : Str::CloudLoadTooSoon);

  User().OnLoading(true);
  if (HasAccount()) return Transfer(road);
  SignInSheet::Open(*this, {}, [this, road](const ServiceResult<std::string>& token) {
    if (!token.Ok()) {
      LogWarning("구글 로그인 실패: {0}", token.error->message);
      return FailLinking();
    }
    // The loading popup may have timed out while the player typed.
    User().OnLoading(true);
    // Linking attaches the Google credential to a backend user, so an anonymous one is created
    // first when there is none. That closure holds its own copy of the token, because the
    // reference is good only during this callback.
    if (Service().CurrentUser()) return LinkGoogleAccount(token.value, road);
    SignInAnonymously([this, road, idToken = token.value](bool isSignedIn) {
      isSignedIn ? LinkGoogleAccount(idToken, road) : FailLinking();
    });
  });
}

void BackendManager::LinkGoogleAccount(const std::string& idToken, Road road) {
  // The token is captured by value, since the job may still run after this method has returned.
  RunOnWorker([&backend = Service(), idToken] { return backend.Link({idToken}); },
              [this, idToken, road](const ServiceResult<BackendUser>& result) {
                if (result.Ok()) return Transfer(road);
                if (!IsCredentialAlreadyInUse(*result.error)) {
                  LogError("구글 연동 실패 (기타): {0}", result.error->message);
                  return FailLinking();
                }
                // The credential belongs to another account, so the choice is left to the
                // listeners. They get the token, which the two calls for an existing Google
                // account need, and true for a save or false for a load.
                OnAlreadyData.Fire(idToken, ELoginType::Google, road == Road::Save);
                EndLoading();
              },
              ServiceTaskKind());
}

// The common exit when sign-in, the anonymous user or the link itself fails.
void BackendManager::FailLinking() {
  OnLinkWithGoogle.Fire(false);
  EndLoading();
}

void BackendManager::Transfer(Road road) { road == Road::Save ? UploadUserDataToCloud() : LoadUserDataFromCloud(); }

void BackendManager::UploadUserDataToCloud() {
  if (!CheckHasAccount()) return;
  AdoptUser();
  // Built before the worker starts, so the worker owns a finished text and does not read the save
  // data while the game changes it.
  std::string document = BuildCloudDocument();
  LogInfo("Uploading the cloud document, {0} bytes", document.size());
  RunOnWorker([&backend = Service(), path = DocumentPath(),
               document = std::move(document)] { return backend.SetValue(path, document); },
              [this](const ServiceResult<>& result) {
                if (result.Ok()) {
                  LogInfo("The cloud document is stored");
                  Notify(Str::CloudSaveDone);
                } else {
                  LogError("The cloud upload failed: {0}", result.error->message);
                }
                EndLoading();
                dtSaveDataLastTime = User().nowTime();
              },
              ServiceTaskKind());
}

// onApplied runs only once a document has been applied. A missing account, a failed request, a
// user without data and an unreadable document all end without it, so a caller must not use it for
// cleanup.
void BackendManager::LoadUserDataFromCloud(Action onApplied) {
  if (!CheckHasAccount()) return;
  AdoptUser();
  RunOnWorker([&backend = Service(), path = DocumentPath()] { return backend.GetValue(path); },
              [this, onApplied](const ServiceResult<std::optional<std::string>>& result) {
                EndLoading();
                if (!result.Ok()) return LogError("The cloud load failed: {0}", result.error->message);
                if (!result.value) return LogInfo("The server holds no data for this user");
                ApplyLoadedData(*result.value, onApplied);
              },
              ServiceTaskKind());
}

void BackendManager::ApplyLoadedData(const std::string& document, const Action& onApplied) {
  std::string error;
  if (!ApplyCloudDocument(document, &error)) return LogError("The cloud document is unreadable: {0}", error);
  AfterReal(kLoadedNoticeDelay, [] {
    Notify(Str::CloudLoadDone);
    Links::Instance().reflashBadge(ENotifyType::Event_Attend);
  });
  if (onApplied) onApplied();
  // Reached only after a document was applied, so a failed load can be repeated without waiting.
  dtLoadDataLastTime = User().nowTime();
  // Loads the open scene again, so that it does not go on showing values from before the load.
  if (const auto scene = CurrentScene()) LoadScene(*scene);
  SaveAll();
}

// On success the loading popup stays up and onSwitched takes over. On failure the popup ends here
// and no data moves in either direction.
void BackendManager::SwitchToAccount(const Credential& credential, Action onSwitched) {
  User().OnLoading(true);
  RunOnWorker([&backend = Service(), credential] { return backend.SignIn(credential); },
              [onSwitched](const ServiceResult<BackendUser>& result) {
                if (result.Ok()) return onSwitched();
                LogError("Signing in to the existing account failed: {0}", result.error->message);
                EndLoading();
              },
              ServiceTaskKind());
}

// The data of this device wins. The switch must come first, so that the upload runs as the
// existing account.
void BackendManager::OverwriteAccount(const Credential& credential, Ref<Node> popup) {
  SwitchToAccount(credential, [this, popup] {
    UploadUserDataToCloud();
    CloseIfOpen(popup);
    EndLoading();
  });
}

void BackendManager::SaveWithExistingGoogleAccount(const std::string& idToken, Ref<Node> popup) {
  OverwriteAccount({idToken}, popup);
}

// The cloud data wins. The popup is closed through onApplied, so it stays open when nothing could
// be loaded.
void BackendManager::ProceedWithExistingGoogleAccount(const std::string& idToken, Ref<Node> popup) {
  SwitchToAccount({idToken}, [this, popup] { LoadUserDataFromCloud([popup] { CloseIfOpen(popup); }); });
}

// Takes no token, unlike the Google call: the credential comes from a sign-in started here.
void BackendManager::SaveWithExistingAppleAccount(Ref<Node> popup) {
  User().OnLoading(true);
  SignInWithApple([this, popup](const Credential& credential) { OverwriteAccount(credential, popup); }, EndLoading);
}

// The steps are declared last first, because each is handed to the one before it. They run as
// sign-in, switch, load and leave, and a step that fails keeps the later ones from running.
void BackendManager::ProceedWithExistingAppleAccount(Ref<Node> popup) {
  const Action leave = [popup] {
    CloseIfOpen(popup);
    LoadScene(ESceneType::Lobby);
  };
  const Action load = [this, leave] { LoadUserDataFromCloud(leave); };
  User().OnLoading(true);
  SignInWithApple([this, load](const Credential& credential) { SwitchToAccount(credential, load); }, EndLoading);
}

}  // namespace zorvane
