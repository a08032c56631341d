/*
 * Sends each backend and sign-in operation to the host as JSON and turns the answer into a typed
 * result. A sign-in answer is stored whole in the device's preferences, and later user calls read
 * their bearer token from there; topic and message calls carry a separate push token, registered
 * at the first need. When the host answers NotSignedIn, the stored token is dropped, so that a
 * later call can start afresh. Events gather in memory under a mutex until SendEvents posts them
 * as one batch.
 */
#include "platform/services/host_backend.h"

#include "platform/device.h"
#include "platform/files.h"

namespace zorvane {
namespace {

// Bounds the queue while the host cannot be reached: with 500 events waiting, the 501st is
// dropped.
constexpr size_t kMostUnsentEvents = 500;

template <class T>
bool FailedWith(const ServiceResult<T>& result, ServiceErrorCode code) {
  return result.error && result.error->code == code;
}

// A change counts as made only when the host says so; any other success may come from something else on that address.
ServiceResult<> Acknowledged(const ServiceResult<Json>& answer) {
  if (!answer.Ok()) return {.error = answer.error};
  if (!answer.value["ok"].AsBool()) return {.error = BadAnswer()};
  return {};
}

// An empty text is a BadAnswer, so a result that is Ok holds a token the caller can use.
ServiceResult<std::string> TextMember(const ServiceResult<Json>& answer, std::string_view name) {
  if (!answer.Ok()) return {.error = answer.error};
  if (answer.value[name].AsString().empty()) return {.error = BadAnswer()};
  return {answer.value[name].AsString()};
}

// Reads a fresh answer of the host and the stored session alike. There is no user without a token
// or with an id that IsPlainFileName turns down, so whatever passes here can also authorize calls.
std::optional<BackendUser> UserOf(const Json& session) {
  BackendUser user{.userId = session["userId"].AsString()};
  if (!IsPlainFileName(user.userId) || session["token"].AsString().empty()) return {};
  for (const Json& provider : session["providers"].Items()) user.providers.push_back(provider.AsString());
  return user;
}

Json BodyOf(const Credential& credential) {
  return Json::Object({{"idToken", credential.idToken}, {"rawNonce", credential.rawNonce}});
}

}  // namespace

HostBackend::HostBackend(Device& device, HostConnection& host)
    : device(device),
      host(host),
      sessionKey("BackendUser@" + device.GetSettings().servicesUrl),
      pushTokenKey("PushToken@" + device.GetSettings().servicesUrl) {}

// Answers from the stored session without asking the host, so a user whom the host has dropped
// still shows here until a call is refused.
std::optional<BackendUser> HostBackend::CurrentUser() const { return UserOf(device.Prefs().Get(sessionKey)); }

std::string HostBackend::SessionToken() const { return device.Prefs().Get(sessionKey)["token"].AsString(); }

// A session that the host no longer knows is forgotten, so that the game signs in afresh.
ServiceResult<Json> HostBackend::CallAsUser(std::string method, std::string path, const Json& body) {
  // Kept for the comparison below, because the stored session may change while the request blocks.
  const std::string token = SessionToken();
  ServiceResult<Json> answer = host.Call(std::move(method), std::move(path), body, token);
  // If another thread has signed in meanwhile, the refusal concerns the old token and must not
  // delete the new session.
  if (FailedWith(answer, ServiceErrorCode::NotSignedIn) && token == SessionToken()) SignOut();
  return answer;
}

// Stores the answer only once UserOf accepts it; a failed or senseless answer leaves the earlier
// session as it was.
ServiceResult<BackendUser> HostBackend::KeepSession(const ServiceResult<Json>& answer) {
  if (!answer.Ok()) return {.error = answer.error};
  const std::optional<BackendUser> user = UserOf(answer.value);
  if (!user) return {.error = BadAnswer()};
  device.Prefs().Set(sessionKey, answer.value);
  return {*user};
}

ServiceResult<BackendUser> HostBackend::SignInAnonymously() {
  return KeepSession(host.Call("POST", "/auth/anonymous", Json::Object()));
}

ServiceResult<BackendUser> HostBackend::SignIn(const Credential& credential) {
  return KeepSession(host.Call("POST", "/auth/signin", BodyOf(credential)));
}

// Goes out under the current session, and the answer is a complete session that replaces it, token
// and providers included.
ServiceResult<BackendUser> HostBackend::Link(const Credential& credential) {
  return KeepSession(CallAsUser("POST", "/auth/link", BodyOf(credential)));
}

ServiceResult<> HostBackend::Reauthenticate(const Credential& credential) {
  return Acknowledged(CallAsUser("POST", "/auth/reauthenticate", BodyOf(credential)));
}

ServiceResult<> HostBackend::DeleteUser() {
  const ServiceResult<> result = Acknowledged(CallAsUser("POST", "/auth/delete", Json::Object()));
  // Only an acknowledged deletion ends the session. After any other failure than NotSignedIn the
  // token is still needed to try again.
  if (result.Ok()) SignOut();
  return result;
}

void HostBackend::SignOut() { device.Prefs().DeleteKey(sessionKey); }

// The document travels as one JSON string inside the body, not as nested JSON, which is why
// GetValue accepts only a string or null.
ServiceResult<> HostBackend::SetValue(const std::string& path, const std::string& json) {
  return Acknowledged(CallAsUser("PUT", "/db/" + path, Json::Object({{"value", json}})));
}

// Tells three cases apart: a string is the document, an explicit null is success with an empty
// optional, and a missing member or another type is a BadAnswer. A caller can thus tell "nothing
// stored" from "not known".
ServiceResult<std::optional<std::string>> HostBackend::GetValue(const std::string& path) {
  const ServiceResult<Json> answer = CallAsUser("GET", "/db/" + path, {});
  if (!answer.Ok()) return {.error = answer.error};
  const Json* value = answer.value.Find("value");
  if (value && value->IsString()) return {value->AsString()};
  if (value && value->IsNull()) return {};
  return {.error = BadAnswer()};
}

void HostBackend::LogEvent(std::string_view name, Json parameters) {
  const std::lock_guard lock(eventMutex);
  // Comes before the limit below, so a scripted device records the name even when the full queue
  // drops the event.
  if (device.IsScripted()) eventNames.emplace_back(name);
  if (unsentEvents.size() >= kMostUnsentEvents) return;
  unsentEvents.push_back(Json::Object({{"name", name}, {"parameters", std::move(parameters)}}));
}

bool HostBackend::HasUnsentEvents() const {
  const std::lock_guard lock(eventMutex);
  return !unsentEvents.empty();
}

// Takes the whole queue under the lock and sends it without, so LogEvent never waits for the
// network. Events logged meanwhile start a new queue.
ServiceResult<> HostBackend::SendEvents() {
  std::unique_lock lock(eventMutex);
  const std::vector<Json> events = std::exchange(unsentEvents, {});
  lock.unlock();
  if (events.empty()) return {};

  const Json body = Json::Object({{"deviceId", device.DeviceId()}, {"events", Json::Array(events)}});
  const ServiceResult<> result = Acknowledged(host.Call("POST", "/analytics", body));
  // Only an unreachable host gets the batch again later; after any other failure the batch is
  // dropped.
  if (FailedWith(result, ServiceErrorCode::Unreachable)) {
    lock.lock();
    // The returned events go in front to keep the order of logging, and the cut then falls on the
    // newest. With 480 returned and 30 logged meanwhile, 510 are cut to 500 and the last 10 are
    // lost.
    unsentEvents.insert(unsentEvents.begin(), events.begin(), events.end());
    unsentEvents.resize(std::min(unsentEvents.size(), kMostUnsentEvents));
  }
  return result;
}

std::vector<std::string> HostBackend::TakeEventNames() {
  const std::lock_guard lock(eventMutex);
  return std::exchange(eventNames, {});
}

ServiceResult<std::string> HostBackend::PushToken() {
  // Held through the request, so that two threads that both find no token do not register the
  // device twice.
  const std::lock_guard lock(registrationMutex);
  if (device.Prefs().HasKey(pushTokenKey)) return {device.Prefs().GetString(pushTokenKey)};
  const ServiceResult<std::string> token = TextMember(host.Call("POST", "/push/register", Json::Object()), "token");
  // A failed registration stores nothing, so the next call tries again.
  if (token.Ok()) device.Prefs().SetString(pushTokenKey, token.value);
  return token;
}

ServiceResult<Json> HostBackend::CallAsDevice(const std::string& path, const Json& body) {
  const ServiceResult<std::string> token = PushToken();
  if (!token.Ok()) return {.error = token.error};
  ServiceResult<Json> answer = host.Call("POST", path, body, token.value);
  // This call still fails, but the next one finds no stored token and registers anew.
  if (FailedWith(answer, ServiceErrorCode::NotSignedIn)) device.Prefs().DeleteKey(pushTokenKey);
  return answer;
}

ServiceResult<> HostBackend::SubscribeToTopic(const std::string& topic) {
  return Acknowledged(CallAsDevice("/push/subscribe", Json::Object({{"topic", topic}})));
}

ServiceResult<std::vector<PushMessage>> HostBackend::ReceiveMessages() {
  const ServiceResult<Json> answer = CallAsDevice("/push/receive", Json::Object());
  if (!answer.Ok()) return {.error = answer.error};
  std::vector<PushMessage> messages;
  for (const Json& message : answer.value["messages"].Items()) {
    messages.push_back({.from = message["from"].AsString(),
                        .title = message["title"].AsString(),
                        .body = message["body"].AsString(),
                        .data = message["data"]});
  }
  return {std::move(messages)};
}

ServiceResult<std::string> HostSignIn::SignIn(const SignInRequest& request) { return AskForToken("/signin", request); }

ServiceResult<std::string> HostSignIn::CreateAccount(const SignInRequest& request) {
  ServiceResult<std::string> token = AskForToken("/signin/create", request);
  // The host has one conflict status, which CodeOf reads as CredentialAlreadyInUse. When an
  // account is being created it means that the name is taken, and SignInService promises
  // EmailAlreadyInUse for that.
  if (FailedWith(token, ServiceErrorCode::CredentialAlreadyInUse)) {
    token.error->code = ServiceErrorCode::EmailAlreadyInUse;
  }
  return token;
}

// Carries no bearer token: the ID token it answers is what the backend later takes as a
// Credential.
ServiceResult<std::string> HostSignIn::AskForToken(std::string path, const SignInRequest& request) {
  const Json body = Json::Object({{"provider", request.provider},
                                  {"name", request.name},
                                  {"password", request.password},
                                  {"nonce", request.nonce}});
  return TextMember(host.Call("POST", std::move(path), body), "idToken");
}

}  // namespace zorvane
