/*
 * Bundles one host connection with the backend and the sign-in service that share it, and fetches
 * the version file, time and packs over the same connection. The fetches return the raw
 * HttpResponse, so the caller judges status and body.
 */
#include "platform/services/online_services.h"

#include "platform/services/host_backend.h"
#include "platform/services/host_connection.h"

namespace zorvane {
namespace {

// The boot waits for these answers, so a silent host must not hold it for long.
constexpr double kBootTimeoutSeconds = 5;
// The allowance before size counts; FetchPack adds the time the pack takes at the slowest accepted
// speed.
constexpr double kPackTimeoutSeconds = 15;
constexpr double kSlowestBytesPerSecond = 50'000;

}  // namespace

// The order of the members matters: backend and signIn keep references to host, so it is built
// first and destroyed last.
struct OnlineServices::State {
  explicit State(Device& device) : host(device), backend(device, host), signIn(host) {}

  HostConnection host;
  HostBackend backend;
  HostSignIn signIn;
};

OnlineServices::OnlineServices(Device& device) : state(std::make_unique<State>(device)) {}
OnlineServices::~OnlineServices() = default;

bool OnlineServices::IsBuiltIn() const { return state->host.IsBuiltIn(); }
Backend& OnlineServices::GetBackend() { return state->backend; }
SignInService& OnlineServices::GetSignIn() { return state->signIn; }
std::vector<std::string> OnlineServices::TakeEventNames() { return state->backend.TakeEventNames(); }

HttpResponse OnlineServices::FetchVersionFile() {
  return state->host.Send({.url = "/VersionInfo.json", .timeoutSeconds = kBootTimeoutSeconds});
}

HttpResponse OnlineServices::FetchServerTime() {
  return state->host.Send({.url = "/time.php", .timeoutSeconds = kBootTimeoutSeconds}, state->host.TimeToken());
}

HttpResponse OnlineServices::FetchPackManifest() {
  return state->host.Send({.url = "/packs/manifest.json", .timeoutSeconds = kBootTimeoutSeconds});
}

// The time limit grows with the pack: 1,000,000 bytes get 15 + 20 = 35 seconds. `size` also caps
// the response, so it must be the pack's full size and not negative.
HttpResponse OnlineServices::FetchPack(const std::string& name, int64_t size, std::function<bool(int64_t)> onProgress) {
  return state->host.Send({.url = "/packs/" + EscapeUrl(name) + ".zip",
                           .timeoutSeconds = kPackTimeoutSeconds + static_cast<double>(size) / kSlowestBytesPerSecond,
                           .maxResponseBytes = static_cast<size_t>(size),
                           .onProgress = std::move(onProgress)});
}

}  // namespace zorvane
