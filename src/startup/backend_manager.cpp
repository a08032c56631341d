// The backend's start, and the device's user.
#include "startup/backend_manager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/service_task.h"
#include "foundation/user_manager.h"
#include "platform/cipher.h"
#include "platform/log.h"
#include "startup/stand_ins/sign_in_sheet.h"

namespace zorvane {
namespace {

constexpr double kEventBatchSeconds = 5;
// Gives a nonce of 32 hex digits.
constexpr size_t kNonceBytes = 16;

std::string ComputeSHA256(std::string_view text) { return ToHex(Sha256(text)); }

// Matches in any letter case; the phrases are in lower case.
bool Mentions(std::string message, std::initializer_list<std::string_view> phrases) {
  // The cast matters: std::tolower is undefined for the negative values that a plain char can have
  // outside ASCII.
  for (char& letter : message) letter = std::tolower(static_cast<unsigned char>(letter));
  return std::any_of(phrases.begin(), phrases.end(),
                     [&](std::string_view phrase) { return message.find(phrase) != message.npos; });
}

// Accepts either the error code or the wording, so the case is recognised even when it arrives
// under another code.
bool NeedsRecentLogin(const ServiceError& error) {
  return error.code == ServiceErrorCode::RecentLoginRequired ||
         Mentions(error.message, {"requires recent authentication", "requires recent login"});
}

// Ends a deletion on every path that got past the first checks. The loading state is lifted before
// the caller hears the result.
void EndDeletion(const BackendManager::Outcome& done, bool isDeleted) {
  User().OnLoading(false);
  done(isDeleted);
}

}  // namespace

Backend& BackendManager::Service() { return Device::Current().Services().GetBackend(); }

// Without a signed-in user the ID becomes that of a default BackendUser, so no earlier user's ID
// lingers.
void BackendManager::AdoptUser() { User().userGamerID = Service().CurrentUser().value_or(BackendUser()).userId; }

void BackendManager::InitializeBackend() {
  LogInfo("The backend is starting");
  // The check runs on a worker, and the second function handles its result.
  RunOnWorker([&backend = Service()] { return backend.CheckDependencies(); },
              [this](const ServiceResult<>& result) {
                // On failure isInit stays false, and neither the sending of events nor messaging
                // is started.
                if (!result.Ok()) return LogError("The backend is not available: {0}", result.error->message);
                EveryReal(kEventBatchSeconds, [this] { SendEvents(); });
                SetupMessaging();
                LogInfo("The backend is ready");
                // Set last, after the event timer and messaging have been set up.
                isInit = true;
              });
}

void BackendManager::OnLogin() {
  if (!Service().CurrentUser()) return SignInAnonymously([](bool) {});
  AdoptUser();
  LogInfo("Still signed in as {0}", User().userGamerID);
}

void BackendManager::SignInAnonymously(Outcome done) {
  RunOnWorker([&backend = Service()] { return backend.SignInAnonymously(); },
              [done](const ServiceResult<BackendUser>& result) {
                if (!result.Ok()) LogError("Anonymous sign-in failed: {0}", result.error->message);
                // Done on failure too, so the stored ID matches whatever user the service has now.
                AdoptUser();
                done(result.Ok());
              },
              ServiceTaskKind());
}

// True only for Google and Apple. Asking for Anonymous or None gives false even when a user is
// signed in.
bool BackendManager::IsLogin(ELoginType type) {
  const std::optional<BackendUser> user = Service().CurrentUser();
  if (!user) return false;
  return (type == ELoginType::Google && user->HasProvider(kGoogleProvider)) ||
         (type == ELoginType::Apple && user->HasProvider(kAppleProvider));
}

ELoginType BackendManager::GetLoginType() {
  const BackendUser user = Service().CurrentUser().value_or(BackendUser());
  // The first known provider in the user's list decides, and unknown ones are passed over. With
  // none known, the type is None.
  for (const std::string& provider : user.providers) {
    if (provider == kGoogleProvider) return ELoginType::Google;
    if (provider == kAppleProvider) return ELoginType::Apple;
    if (provider == kAnonymousProvider) return ELoginType::Anonymous;
  }
  return ELoginType::None;
}

bool BackendManager::IsCredentialAlreadyInUse(const ServiceError& error) {
  if (error.code == ServiceErrorCode::EmailAlreadyInUse || error.code == ServiceErrorCode::CredentialAlreadyInUse)
    return true;
  // Both groups must match: "already linked" counts, while "already signed in" or "linked" alone
  // does not.
  return Mentions(error.message, {"already"}) &&
         Mentions(error.message, {"associated", "in use", "linked", "credential"});
}

// Calls exactly one of the two functions. The sheet gets only the hash of the nonce, while the
// credential carries the raw value, so that whoever verifies the token can hash it and compare.
void BackendManager::SignInWithApple(WithCredential onSignedIn, Action onFailed) {
  const std::string rawNonce = ToHex(RandomBytes(kNonceBytes));
  const auto answer = [=](const ServiceResult<std::string>& token) {
    // An ID token is a JWT, whose parts are joined by dots. An answer without a dot is treated as
    // a failure.
    if (token.Ok() && token.value.find('.') != std::string::npos) return onSignedIn({token.value, rawNonce});
    LogError(token.Ok() ? "Apple ID Token 획득 실패" : "애플 로그인 실패: " + token.error->message);
    onFailed();
  };
  // Fails through the same path as the sheet would, but before this method returns.
  if (!hasAppleSignIn) return answer({.error = ServiceError{.message = "not on this platform"}});
  SignInSheet::Open(*this, {.provider = std::string(kAppleProvider), .nonce = ComputeSHA256(rawNonce)}, answer);
}

void BackendManager::DeleteAccountOnlyAuth(Outcome done) {
  if (!Service().CurrentUser() || !User().IsInternetAvailable()) {
    LogWarning("An account is deleted only while it is signed in and online");
    return done(false);
  }
  // From here on each path has to reach EndDeletion, or the loading state would stay.
  User().OnLoading(true);
  DeleteUser(std::move(done), true);
}

// mayReauthenticate is true on the first try and false after signing in again, so a backend that
// keeps demanding a recent login cannot cause an endless loop.
void BackendManager::DeleteUser(Outcome done, bool mayReauthenticate) {
  RunOnWorker([&backend = Service()] { return backend.DeleteUser(); },
              [this, done, mayReauthenticate](const ServiceResult<>& result) {
                if (result.Ok()) {
                  AdoptUser();
                  LogInfo("The account is deleted");
                } else if (mayReauthenticate && NeedsRecentLogin(*result.error)) {
                  // Leaves without EndDeletion, because the deletion goes on there and is ended by
                  // that method or by the second try.
                  return ReauthenticateByProviderAndDelete(done);
                } else {
                  LogError("Deleting the account failed: {0}", result.error->message);
                }
                EndDeletion(done, result.Ok());
              },
              ServiceTaskKind());
}

// Signs in again and retries the deletion once. Only Apple accounts have a way to do this; the
// other types log a warning and end the deletion as failed.
void BackendManager::ReauthenticateByProviderAndDelete(Outcome done) {
  const Action fail = [done] { EndDeletion(done, false); };
  const auto reauthenticate = [this, done, fail](const Credential& credential) {
    RunOnWorker([&backend = Service(), credential] { return backend.Reauthenticate(credential); },
                [this, done, fail](const ServiceResult<>& result) {
                  if (result.Ok()) return DeleteUser(done, false);
                  LogError("Signing in again failed: {0}", result.error->message);
                  fail();
                },
                ServiceTaskKind());
  };
  const ELoginType type = GetLoginType();
  if (type == ELoginType::Apple) return SignInWithApple(reauthenticate, fail);
  if (type == ELoginType::Anonymous) {
    LogWarning("최근 로그인 필요: 익명 계정은 재인증 경로가 없음");
  } else {
    LogWarning("재인증 미지원 또는 감지 불가 로그인 타입: {0}", type == ELoginType::Google ? "Google" : "None");
  }
  fail();
}

}  // namespace zorvane
