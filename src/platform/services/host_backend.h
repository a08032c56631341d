// The backend and the sign-in service as a service host provides them.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/services/backend.h"
#include "platform/services/host_connection.h"
#include "platform/services/sign_in_service.h"

namespace zorvane {

// Holds no session in memory: the user and both tokens live in the device's preferences and so
// outlast this object. Only the event lists are lost with it.
class HostBackend : public Backend {
 public:
  HostBackend(Device& device, HostConnection& host);

  // Nothing has to be installed or checked for a host reached over HTTP, so this succeeds at once.
  ServiceResult<> CheckDependencies() override { return {}; }

  std::optional<BackendUser> CurrentUser() const override;
  ServiceResult<BackendUser> SignInAnonymously() override;
  ServiceResult<BackendUser> SignIn(const Credential& credential) override;
  ServiceResult<BackendUser> Link(const Credential& credential) override;
  ServiceResult<> Reauthenticate(const Credential& credential) override;
  ServiceResult<> DeleteUser() override;
  void SignOut() override;

  ServiceResult<> SetValue(const std::string& path, const std::string& json) override;
  ServiceResult<std::optional<std::string>> GetValue(const std::string& path) override;

  void LogEvent(std::string_view name, Json parameters) override;
  bool HasUnsentEvents() const override;
  ServiceResult<> SendEvents() override;

  ServiceResult<std::string> PushToken() override;
  ServiceResult<> SubscribeToTopic(const std::string& topic) override;
  ServiceResult<std::vector<PushMessage>> ReceiveMessages() override;

  // The names logged since the last call. Only a scripted device keeps them.
  std::vector<std::string> TakeEventNames();

 private:
  std::string SessionToken() const;
  // Every call made in the user's name goes through here, as it ends the session when the host
  // refuses its token.
  ServiceResult<Json> CallAsUser(std::string method, std::string path, const Json& body);
  ServiceResult<Json> CallAsDevice(const std::string& path, const Json& body);
  ServiceResult<BackendUser> KeepSession(const ServiceResult<Json>& answer);

  // Both are borrowed and must outlive this object.
  Device& device;
  HostConnection& host;
  // Tokens are kept for each host apart, so that none is ever shown to another host.
  const std::string sessionKey;
  // Apart from the session key, so signing out leaves the push registration in place.
  const std::string pushTokenKey;
  // Separate from eventMutex because it is held during a request, which must not hold up LogEvent.
  std::mutex registrationMutex;
  // Guards both lists below; mutable so that the const HasUnsentEvents can lock it.
  mutable std::mutex eventMutex;
  std::vector<Json> unsentEvents;
  std::vector<std::string> eventNames;
};

class HostSignIn : public SignInService {
 public:
  explicit HostSignIn(HostConnection& host) : host(host) {}

  ServiceResult<std::string> SignIn(const SignInRequest& request) override;
  ServiceResult<std::string> CreateAccount(const SignInRequest& request) override;

 private:
  ServiceResult<std::string> AskForToken(std::string path, const SignInRequest& request);

  HostConnection& host;
};

}  // namespace zorvane
