// The hosted backend as the game sees it: users, one JSON value per path, analytics and push messages. Any thread may
// call. Whatever answers a ServiceResult blocks for a few seconds at worst and belongs on a worker task.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json.h"
#include "platform/services/service_result.h"

namespace zorvane {

inline constexpr std::string_view kAnonymousProvider = "anonymous";
inline constexpr std::string_view kGoogleProvider = "google.com";
inline constexpr std::string_view kAppleProvider = "apple.com";

struct BackendUser {
  bool HasProvider(std::string_view provider) const;

  std::string userId;
  std::vector<std::string> providers;  // Only kAnonymousProvider until an account is linked.
};

// Proof that the player owns an account of a sign-in service.
struct Credential {
  std::string idToken;
  std::string rawNonce;  // When the sign-in was given a nonce: the text whose SHA-256, in hex, that nonce is.
};

struct PushMessage {
  std::string from;
  std::string title;
  std::string body;
  Json data;  // An object of texts.
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Whether this device can use the backend at all. It does not need the network.
  virtual ServiceResult<> CheckDependencies() = 0;

  // The signed-in user is kept on the device between runs.
  virtual std::optional<BackendUser> CurrentUser() const = 0;
  virtual ServiceResult<BackendUser> SignInAnonymously() = 0;
  // Replaces the current user by the one who owns the account.
  virtual ServiceResult<BackendUser> SignIn(const Credential& credential) = 0;
  // Gives the account to the current user. Fails with CredentialAlreadyInUse when another user owns it.
  virtual ServiceResult<BackendUser> Link(const Credential& credential) = 0;
  virtual ServiceResult<> Reauthenticate(const Credential& credential) = 0;
  // A user with a linked account must have proved it lately, or this fails with RecentLoginRequired.
  virtual ServiceResult<> DeleteUser() = 0;
  virtual void SignOut() = 0;

  // The path is "users/" and the current user's id. GetValue answers an empty value where none is stored.
  virtual ServiceResult<> SetValue(const std::string& path, const std::string& json) = 0;
  virtual ServiceResult<std::optional<std::string>> GetValue(const std::string& path) = 0;

  // LogEvent only queues. SendEvents sends the queue, and keeps it for the next try when the backend is out of reach.
  virtual void LogEvent(std::string_view name, Json parameters = Json::Object()) = 0;
  virtual bool HasUnsentEvents() const = 0;
  virtual ServiceResult<> SendEvents() = 0;

  // The token that names this device to the messaging service; the first call registers it.
  virtual ServiceResult<std::string> PushToken() = 0;
  virtual ServiceResult<> SubscribeToTopic(const std::string& topic) = 0;
  // The messages sent to this device's topics since the last call.
  virtual ServiceResult<std::vector<PushMessage>> ReceiveMessages() = 0;
};

}  // namespace zorvane
