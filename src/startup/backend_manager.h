// The game's link to the hosted backend: the device's user and its account, the cloud save, analytics and push
// messages. The device starts with an anonymous user, which is linked to an account when the player first uses the
// cloud. Nothing here blocks a frame, and every answer is handled on the main thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "foundation/singleton.h"
#include "platform/date_time.h"
#include "platform/services/service_result.h"
#include "startup/analytics_event.h"

namespace zorvane {

class Backend;
struct Credential;
enum class ELanguage;

enum class ELoginType { None, Anonymous, Google, Apple };

inline constexpr const char* kAdPlatform = "House";

class BackendManager : public Singleton<BackendManager> {
 public:
  using Outcome = std::function<void(bool succeeded)>;

  // True once the backend has reported that this device can use it.
  bool isInit = false;

  // Signing in or linking has failed on a cloud road. The first carries false, the second the error.
  Subject<bool> OnLinkWithGoogle;
  Subject<std::string> OnLinkWithApple;
  // The account belongs to another user, so the player must choose what happens to its save.
  Subject<std::string /*idToken*/, ELoginType, bool /*isSave*/> OnAlreadyData;

  // --- The user ---

  void Init() { InitializeBackend(); }
  // Keeps the signed-in user, or signs in anonymously. Nothing waits for it.
  void OnLogin();
  static bool IsLogin(ELoginType type);
  static ELoginType GetLoginType();
  static bool IsCredentialAlreadyInUse(const ServiceError& error);
  // The cloud document stays.
  void DeleteAccountOnlyAuth(Outcome done);

  // --- The cloud save ---

  // At most once a minute each. They sign in and link first when the user has no account.
  void TryUploadUserDataToCloud() { StartCloudRoad(Road::Save); }
  void TryLoadUserDataFromCloud() { StartCloudRoad(Road::Load); }

  // The answers to OnAlreadyData. The device becomes the account's user, and `popup` is closed on success.
  void SaveWithExistingGoogleAccount(const std::string& idToken, Ref<Node> popup);
  void ProceedWithExistingGoogleAccount(const std::string& idToken, Ref<Node> popup);
  void SaveWithExistingAppleAccount(Ref<Node> popup);
  void ProceedWithExistingAppleAccount(Ref<Node> popup);

  // --- Analytics and push messages. None of these waits for anything or reports a failure. ---

  void LogAnalyticsEvent(EAnalyticsLogEvent event);
  void LogAnalyticsEvent(std::string_view name);
  void LogAnalyticsEventAdPaid(double ecpm, const std::string& adUnitName, const std::string& adFormat);
  void SaveErrorLog(const std::string& errorLog, const std::string& eSaveData, const std::string& memo);
  static const char* PushTopicOf(ELanguage language);

 private:
  enum class Road { Save, Load };
  using WithCredential = std::function<void(const Credential&)>;

  static Backend& Service();
  static void AdoptUser();

  void InitializeBackend();
  void SignInAnonymously(Outcome done);
  void SignInWithApple(WithCredential onSignedIn, Action onFailed);
  void DeleteUser(Outcome done, bool mayReauthenticate);
  void ReauthenticateByProviderAndDelete(Outcome done);

  void StartCloudRoad(Road road);
  void LinkGoogleAccount(const std::string& idToken, Road road);
  void FailLinking();
  void Transfer(Road road);
  void UploadUserDataToCloud();
  void LoadUserDataFromCloud(Action onApplied = {});
  void ApplyLoadedData(const std::string& document, const Action& onApplied);
  void SwitchToAccount(const Credential& credential, Action onSwitched);
  void OverwriteAccount(const Credential& credential, Ref<Node> popup);

  void SendEvents();
  void SetupMessaging();
  void SubscribeToLanguageTopic();
  void ReceiveMessages();

  bool hasAppleSignIn = false;  // no platform that the game runs on has it
  DateTime dtSaveDataLastTime{2025, 1, 1};
  DateTime dtLoadDataLastTime{2025, 1, 1};
  Handle sendingEvents;
};

}  // namespace zorvane
