/*
 * Serves the API routes, packs, version file and time over HTTP from a listener thread and a pool.
 * A request passes Screen before its body is read, then reaches Answer, which serves the fixed
 * addresses itself and sends the rest through CallRoute to a handler from kRoutes. A Refusal
 * becomes its own status, any other exception kServerError. Handlers may run at the same time and
 * share the database, where their transactions take turns. The constructor returns with the port
 * bound, and the destructor stops and joins the listener.
 */
#include "platform/services/host/service_host.h"

// The installed library was built with these, and they change the layout of its classes.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>

#include <atomic>
#include <thread>

#include "platform/cipher.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/services/host/account_api.h"
#include "platform/services/host/messaging_api.h"

namespace zorvane {
namespace {

using httplib::Request;
using httplib::Response;
using Handled = httplib::Server::HandlerResponse;

// 4 << 20 is 4194304 bytes, or 4 MiB.
constexpr size_t kLargestBody = 4 << 20;
constexpr size_t kLongestPath = 256;

constexpr int kIdleSeconds = 2;
constexpr const char* kJsonType = "application/json";
constexpr const char* kFirstVersion = "1.00.00";

struct Route {
  std::string_view method;
  std::string_view path;  // One that ends in '/' takes every path below it.
  Json (*handler)(const ApiCall&);
};

constexpr Route kRoutes[] = {
    {"POST", "/signin", api::SignInToAccount},
    {"POST", "/signin/create", api::CreateAccount},
    {"POST", "/auth/anonymous", api::SignInAnonymously},
    {"POST", "/auth/signin", api::SignInWithCredential},
    {"POST", "/auth/link", api::LinkCredential},
    {"POST", "/auth/reauthenticate", api::Reauthenticate},
    {"POST", "/auth/delete", api::DeleteUser},
    {"GET", "/db/users/", api::GetDocument},
    {"PUT", "/db/users/", api::PutDocument},
    {"POST", "/analytics", api::RecordEvents},
    {"POST", "/push/register", api::RegisterDevice},
    {"POST", "/push/subscribe", api::Subscribe},
    {"POST", "/push/receive", api::ReceiveMessages},
};

// A path that matches with the wrong method does not end the search, since GET and PUT share
// "/db/users/". If no entry fits both, the answer is kNotFound.
const Route& RouteOf(const Request& request) {
  for (const Route& route : kRoutes) {
    const bool matches = route.path.ends_with('/') ? request.path.starts_with(route.path) : request.path == route.path;
    if (matches && request.method == route.method) return route;
  }
  throw Refusal(kNotFound, "There is no such address");
}

// A missing header or another scheme gives an empty token. The scheme is matched with its exact
// case and one space.
std::string BearerToken(const Request& request) {
  constexpr std::string_view kScheme = "Bearer ";
  const std::string header = request.get_header_value("Authorization");
  return header.starts_with(kScheme) ? header.substr(kScheme.size()) : "";
}

// Returns Handled so that Screen can refuse and end the request in one statement.
Handled Refuse(Response& response, int status, const std::string& reason) {
  response.status = status;
  response.set_content(reason + "\n", "text/plain");
  return Handled::Handled;
}

// Runs before the body is read. The library bounds only bodies that are plain and state their length.
Handled Screen(const Request& request, Response& response) {
  if (request.path.size() > kLongestPath) return Refuse(response, kBadRequest, "The address is too long");
  // Many ranges in one request would have a pack copied many times over.
  if (request.has_header("Range")) return Refuse(response, kBadRequest, "Ranges are not served");
  // The rules on bodies below do not concern GET, whose body CallRoute ignores.
  if (request.method == "GET") return Handled::Unhandled;
  if (!request.has_header("Content-Length") || request.has_header("Transfer-Encoding") ||
      request.has_header("Content-Encoding")) {
    return Refuse(response, kLengthRequired, "The body must be plain and state its length");
  }
  return Handled::Unhandled;
}

// Gives a reason to the refusals that the library makes itself.
void Explain(const Request&, Response& response) {
  // The library also comes here for error statuses that Refuse has set; a body shows that the
  // reason is already there.
  if (!response.body.empty()) return;
  Refuse(response, response.status, response.status == kPayloadTooLarge ? "The body is too large" : "Bad request");
}

// The library's default would let a second host share the port unnoticed.
void ClaimPortAlone(socket_t socket) {
  // On POSIX systems SO_REUSEADDR lets a restarted host bind while old connections linger, but not
  // beside a live listener.
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

class ServiceHost::Server {
 public:
  explicit Server(ServiceHostOptions given) : options(std::move(given)), database(options.databasePath) {
    // Comes before Bind, because the socket options are applied when the socket is created.
    Configure();
    // Bind gives the real port, so url is usable even when port 0 was asked for.
    url = Format("http://{0}:{1}", options.address, Bind());
    listener = std::thread([this] {
      http.listen_after_bind();
      // Without this flag the destructor would wait forever for a listener that ended before it
      // was seen running.
      hasEnded = true;
    });
  }

  ~Server() {
    // A stop that comes before the listener runs would be lost.
    while (!http.is_running() && !hasEnded) std::this_thread::yield();
    http.stop();
    listener.join();
  }

  std::string url;

 private:
  void Configure() {
    const auto answer = [this](const Request& request, Response& response) { Answer(request, response); };
    // The patterns take every path, so that Answer alone decides what exists.
    http.Get(".*", answer).Post(".*", answer).Put(".*", answer);
    // The library takes ownership of the queue and deletes it.
    http.new_task_queue = [this] { return new httplib::ThreadPool(options.threads); };
    http.set_pre_routing_handler(Screen);
    http.set_error_handler(httplib::Server::Handler(Explain));
    http.set_socket_options(ClaimPortAlone);
    http.set_payload_max_length(kLargestBody);
    // A connection occupies a pool thread while it is open, so each serves one request and then
    // gives the thread back.
    http.set_keep_alive_max_count(1);
    http.set_keep_alive_timeout(kIdleSeconds);
    http.set_tcp_nodelay(true);
  }

  // Port 0 lets the system choose, and bind_to_any_port has then already bound the socket; only a
  // fixed port needs bind_to_port. A negative port means that the first call failed.
  int Bind() {
    const int port = options.port == 0 ? http.bind_to_any_port(options.address) : options.port;
    if (port < 0 || (options.port != 0 && !http.bind_to_port(options.address, port))) {
      throw std::runtime_error(Format("Cannot listen on {0}:{1}", options.address, options.port));
    }
    return port;
  }

  void Answer(const Request& request, Response& response) {
    constexpr std::string_view kPacks = "/packs/";
    try {
      // Another method on one of the fixed addresses falls through to CallRoute and is refused
      // there as not found.
      const bool isGet = request.method == "GET";
      if (isGet && request.path.starts_with(kPacks)) {
        response.body = PackFile(request.path.substr(kPacks.size()));
        response.set_header("Content-Type", "application/octet-stream");
      } else if (isGet && request.path == "/VersionInfo.json") {
        response.set_content(VersionFile(), kJsonType);
      } else if (isGet && request.path == "/time.php") {
        response.set_content(Time(request).Dump(), kJsonType);
      } else {
        response.set_content(CallRoute(request).Dump(), kJsonType);
      }
    } catch (const Refusal& refusal) {
      // Refusal is a std::exception too, so its clause must stay ahead of the general one.
      Refuse(response, refusal.status, refusal.what());
    } catch (const std::exception& error) {
      // The details go to the log, and the client gets only a general reason.
      LogError("The service host could not answer: {0}", error.what());
      Refuse(response, kServerError, "The host could not answer");
    }
  }

  // Nothing but the manifest and packs is given out, whatever else lies in the folder.
  std::string PackFile(const std::string& name) const {
    const bool isManifest = name == "manifest.json";
    // The name comes from the request, so it is tested before it is joined to the folder.
    if (isManifest || (IsPlainFileName(name) && name.ends_with(".zip"))) {
      if (auto bytes = ReadFile(JoinPath(options.packsFolder, name))) return std::move(*bytes);
    }
    // A missing manifest reads as an empty list of packs, so a host without packs still answers; a
    // missing pack is refused.
    if (isManifest) return Json::Object({{"packs", Json::Array()}}).Dump();
    throw Refusal(kNotFound, "There is no such pack");
  }

  // The file is sent as it stands, without parsing. Without one, both platforms are told
  // kFirstVersion.
  std::string VersionFile() const {
    const Json anyVersion =
        Json::Object({{"client_version_aos", kFirstVersion}, {"client_version_ios", kFirstVersion}});
    return ReadFile(JoinPath(options.packsFolder, "VersionInfo.json")).value_or(anyVersion.Dump());
  }

  Json Time(const Request& request) const {
    // An empty timeToken closes this address. Without that test, a request with no token would
    // match it.
    if (options.timeToken.empty() || !SecretsMatch(BearerToken(request), options.timeToken)) {
      throw Refusal(kUnauthorized, "The time token is wrong");
    }
    // Read once, so that both members of the answer name the same moment.
    const DateTime now = options.clock();
    return Json::Object({{"serverTime", now.ToString("yyyy-MM-ddTHH:mm:ssZ")}, {"timestamp", now.UnixSeconds()}});
  }

  Json CallRoute(const Request& request) {
    // The route is looked up before the body is parsed, so an unknown address is reported as such
    // even when the body is malformed.
    const Route& route = RouteOf(request);
    std::optional<Json> body = request.method == "GET" ? Json::Object() : Json::Parse(request.body);
    if (!body || !body->IsObject()) throw Refusal(kBadRequest, "The body is not a JSON object");
    // For "/db/users/ab12" the resource is "ab12", and for a route matched whole it is empty. The
    // ApiCall lives until the handler returns, so handlers may keep references into its body.
    return route.handler({.database = database,
                          .now = options.clock().UnixSeconds(),
                          .token = BearerToken(request),
                          .resource = request.path.substr(route.path.size()),
                          .body = std::move(*body)});
  }

  // The order of these members matters: options must exist before database is opened from it, and
  // http is destroyed before the database that its handlers use.
  const ServiceHostOptions options;
  Database database;
  httplib::Server http;
  std::atomic<bool> hasEnded = false;
  std::thread listener;
};

ServiceHost::ServiceHost(ServiceHostOptions options) : server(std::make_unique<Server>(std::move(options))) {}
// Defined here because the unique_ptr needs the complete Server to delete it.
ServiceHost::~ServiceHost() = default;

const std::string& ServiceHost::Url() const { return server->url; }

}  // namespace zorvane
