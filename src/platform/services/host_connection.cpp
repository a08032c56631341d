/*
 * Sends requests either to the configured host or to a ServiceHost started inside the process by
 * the first request that needs it. Call wraps Send: it dumps the body, maps a failed status to a
 * ServiceErrorCode and accepts nothing but a JSON object as an answer.
 */
#include "platform/services/host_connection.h"

#include "platform/cipher.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/services/host/service_host.h"
#include "platform/services/http_status.h"

namespace zorvane {
namespace {

constexpr size_t kTimeTokenBytes = 32;
constexpr size_t kLongestReason = 200;

// Status 0 stands for no answer at all. The remaining 4xx are Refused, such as 404; everything
// else, such as 503, is a BadAnswer.
ServiceErrorCode CodeOf(int status) {
  switch (status) {
    case 0:
      return ServiceErrorCode::Unreachable;
    case kUnauthorized:
      return ServiceErrorCode::NotSignedIn;
    case kConflict:
      return ServiceErrorCode::CredentialAlreadyInUse;
    case kPreconditionRequired:
      return ServiceErrorCode::RecentLoginRequired;
    default:
      return status >= kBadRequest && status < kServerError ? ServiceErrorCode::Refused : ServiceErrorCode::BadAnswer;
  }
}

}  // namespace

// The built-in host gets a fresh random token for each connection object, shared through the
// options in BaseUrl. IsBuiltIn reads `device`, which must therefore be declared before
// `timeToken`.
HostConnection::HostConnection(Device& device)
    : device(device), timeToken(IsBuiltIn() ? ToHex(RandomBytes(kTimeTokenBytes)) : device.GetSettings().timeToken) {}

// Defined here because ServiceHost is an incomplete type in the header, and unique_ptr needs the
// whole type to delete it.
HostConnection::~HostConnection() = default;

bool HostConnection::IsBuiltIn() const { return device.GetSettings().servicesUrl.empty(); }

std::string HostConnection::BaseUrl() {
  if (!IsBuiltIn()) {
    const std::string& url = device.GetSettings().servicesUrl;
    // Paths begin with a slash, so those at the end of the address are cut to avoid a double one.
    return url.substr(0, url.find_last_not_of('/') + 1);
  }
  // Threads that arrive together must start one host, not two. If the start throws, the pointer
  // stays null and the next request tries again.
  const std::lock_guard lock(mutex);
  if (!builtInHost) {
    builtInHost = std::make_unique<ServiceHost>(ServiceHostOptions{
        .databasePath = JoinPath(device.DataFolder(), "services.db"),
        .packsFolder = JoinPath(ContentFolder(), "packs"),
        .timeToken = timeToken,
        .clock = [this] { return device.UtcNow(); },
    });
  }
  return builtInHost->Url();
}

HttpResponse HostConnection::Send(HttpRequest request, const std::string& token) {
  if (!device.IsOnline()) return {.error = "The device is offline"};
  try {
    request.url.insert(0, BaseUrl());
  } catch (const std::runtime_error& error) {
    return {.error = error.what()};
  }
  if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
  if (request.method != "GET") request.headers.emplace_back("Content-Type", "application/json");
  return SendHttp(request);
}

ServiceResult<Json> HostConnection::Call(std::string method, std::string path, const Json& body,
                                         const std::string& token) {
  const HttpResponse response = Send({.method = std::move(method), .url = std::move(path), .body = body.Dump()}, token);
  if (!response.Ok()) return {.error = ErrorOf(response)};
  std::optional<Json> answer = Json::Parse(response.body);
  if (!answer || !answer->IsObject()) return {.error = BadAnswer()};
  return {std::move(*answer)};
}

ServiceError ErrorOf(const HttpResponse& failed) {
  // Keeps the first line, at most 200 bytes: "Name taken\r\nmore" gives "Name taken". An empty
  // line falls back on the transport's error.
  const std::string reason = failed.body.substr(0, std::min(failed.body.find_first_of("\r\n"), kLongestReason));
  return {CodeOf(failed.status), reason.empty() ? failed.error : reason};
}

ServiceError BadAnswer() { return {ServiceErrorCode::BadAnswer, "The host's answer makes no sense"}; }

}  // namespace zorvane
